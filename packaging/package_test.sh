#!/usr/bin/env bash
# package_test.sh PACKAGE
#
# Installs the Debian package with apt (which fetches its dependencies) and
# starts both programs the way the menu does, from their desktop entries'
# Exec lines, under Xvfb with an empty home folder: each must show its
# window and keep running, Zandor must make its data folder, and the
# installed velmora must find its tables from anywhere.
set -euo pipefail
say() { printf 'package-test: %s\n' "$*" >&2; }

# Starts the entry's command in the empty home, waits for its window and
# checks that it is still alive; prints the window's title.
start_entry() {
  local entry="/usr/share/applications/$1.desktop" title="$2"
  local command
  command="$(sed -n 's/^Exec=//p' "$entry")"
  [ -n "$command" ] || { say "no Exec line in $entry"; return 1; }
  say "starting \"$command\" from $entry"
  (cd "$empty" && exec env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" $command) \
    >"$home/$1.log" 2>&1 &
  local pid=$!
  local shown=""
  for _ in $(seq 1 60); do
    if ! kill -0 "$pid" 2>/dev/null; then
      say "$command ended early:"; cat "$home/$1.log" >&2; return 1
    fi
    shown="$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title" || true)"
    [ -n "$shown" ] && break
    sleep 0.5
  done
  [ -n "$shown" ] || { say "$command showed no window titled $title"; kill "$pid"; return 1; }
  say "window: $(printf '%s' "$shown" | sed 's/^ *//' | head -n 1)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# Under Xvfb (the script runs itself there): both windows, from the menu.
if [ "${1:-}" = --windows ]; then
  home="$2"
  empty="$home/empty"
  start_entry org.velmora.Zandor "Velmora学习版1.0"
  start_entry org.velmora.Train "Velmora研究版3.21"
  exit 0
fi

package="$(realpath "$1")"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

say "installing $package"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --reinstall "$package" >&2

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
empty="$home/empty"
mkdir -p "$empty"

answer="$(cd "$empty" && /usr/bin/velmora complete 123m456p789s555mEE)"
[ "$answer" = complete ] || { say "installed velmora answered \"$answer\""; exit 1; }
say "velmora finds /usr/share/velmora/trainss.dat from an empty folder"

xvfb-run -a -s "-screen 0 1280x800x24" "$0" --windows "$home"
[ -d "$home/.local/share/velmora" ] || { say "Zandor made no data folder in the empty home"; exit 1; }
say "Zandor made $home/.local/share/velmora; both programs started from the menu's command lines"
