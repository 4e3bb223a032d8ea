#!/usr/bin/env bash
# Builds the game window's screenshot driver and writes PNGs of the window at
# start, in the middle of a hand, at a hand's result, with a multiplier, at a
# match's standings, at a claim prompt, with the suggestion at a discard and
# at a claim, with melds and kongs at every seat, of its review (and the
# review's most-seen decision opened in train) and of the help box to
# screenshots/ (ignored by git), in Chinese, and the same in English to
# screenshots/en/.
#
#   tools/zandor_screenshots.sh [BUILD_DIR] [--seed S]
#
# Runs under Xvfb when xvfb-run is there, else on Qt's offscreen platform;
# either way the pictures are grabs of the window itself.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
[ $# -gt 0 ] && shift
OUT="$ROOT/screenshots"

cmake --build "$BUILD" -j2 --target zandor_screenshots hand_shape_tables velmora_translations
# The driver's windows speak the language of its locale.
for language in zh_CN en_US; do
  out="$OUT"
  [ "$language" = en_US ] && out="$OUT/en"
  mkdir -p "$out"
  export LANG="$language.UTF-8" LC_ALL= LC_MESSAGES= LANGUAGE=
  if command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD/bin/zandor_screenshots" "$out" "$BUILD/bin/trainss.dat" "$@"
  else
    QT_QPA_PLATFORM=offscreen "$BUILD/bin/zandor_screenshots" "$out" "$BUILD/bin/trainss.dat" "$@"
  fi
done
