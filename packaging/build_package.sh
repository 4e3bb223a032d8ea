#!/usr/bin/env bash
# build_package.sh BUILD OUTDIR
#
# Makes the Debian package of a finished build in OUTDIR with CPack and has
# lintian check it: any error fails. Prints the package's path last.
set -euo pipefail
build="$1"
out="$2"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null 2>&1) || {
  echo "build_package.sh: cpack failed (run it in $build to see why)" >&2
  exit 1
}
package="$(ls -t "$out"/velmora_*_amd64.deb | head -n 1)"
status=0
report="$(lintian --fail-on error "$package" 2>&1)" || status=$?
# Root is how CI runs; lintian only remarks on it.
printf '%s\n' "$report" | grep -v '^running with root privileges' >&2 || true
if [ "$status" -ne 0 ]; then
  echo "build_package.sh: lintian reports errors in $package" >&2
  exit 1
fi
echo "$package"
