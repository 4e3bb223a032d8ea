#!/usr/bin/env bash
# Pictures of the training window for review, taken on a virtual display.
#
#   tools/screenshots.sh [--quiz-rows N]
#
# Builds train and train_screenshots in $VELMORA_BUILD (default build/),
# then writes to screenshots/:
#   train_program.png        the real program at start (the X screen, taken
#                            with ImageMagick's import)
#   train_start.png          the window at start
#   train_computing.png      the compute command running on the workers
#   train_computed.png       an edited position with both discards computed
#   train_analysing.png      "全部分析" running on the workers
#   train_analysis.png       its panel: every discard, best first, and the curves
#   train_analysis_picked.png the window after a click on the panel's best row
#   train_analysis_tied.png  the panel for 123p56p78s99s247mEW, chow on: a tie marked
#   train_analysis_outdated.png the same panel once chow is switched off: emptied
#   train_white_analysis.png the panel for a hand holding two white dragons
#   train_white_hand.png     that hand in the window, the best discard picked
#   train_quiz_searching.png the quiz searching, with its progress
#   train_quiz_answered.png  a quiz answered wrongly: a cross and a tick, the
#                            four choices explained, the reason in one sentence, the score
#   train_quiz_second.png    the next problem (searched ahead), answered right
#   train_quiz_review.png    "错题回顾": the mistake served again
#   train_pasted.png         Ctrl+V of "345m 567p 11z 222z 789s | 5p 7z"
#   train_paste_refused.png  Ctrl+V of a text that is no position
#   train_compute_needs_discard.png "AI计算" before a discard is picked: what to do
#   train_ready_line.png     two ready discards, their winning tiles beside the lines
#   train_analysis_ready.png the analysis of that hand: why the ready ones have no curve
#   train_record_off.png     a damaged velmora.db: the record is off
#   train_record_busy.png    a velmora.db another program holds: tried again later
#   train_about.png          the About box
#   train_damaged_tables.png the start-up box for a damaged trainss.dat
# The same pictures in English go to screenshots/en/.
# --quiz-rows sets the playouts per quiz block (20000 as in the program);
# fewer make the search quicker and the problem a different one.
# Needs xvfb-run (Debian's xvfb) and import (imagemagick).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${VELMORA_BUILD:-$ROOT/build}")"
OUT="$ROOT/screenshots"
SCREEN="1280x800x24"

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$BUILD" -j 2 --target train train_screenshots hand_shape_tables velmora_translations

# The program itself, started as ./run starts it: in a folder holding
# trainss.dat, with settings of its own (no language chosen: the locale's).
# The screen is grabbed once the window has drawn.
HOME_DIR="$(mktemp -d)"
trap 'rm -rf "$HOME_DIR"' EXIT
ln -s "$BUILD/bin/trainss.dat" "$HOME_DIR/trainss.dat"
export XDG_CONFIG_HOME="$HOME_DIR/config"
for language in zh_CN en_US; do
OUT="$ROOT/screenshots"
[ "$language" = en_US ] && OUT="$OUT/en"
mkdir -p "$OUT"
export LANG="$language.UTF-8" LC_ALL= LC_MESSAGES= LANGUAGE=
xvfb-run -a -s "-screen 0 $SCREEN" bash -c '
  cd "$1" && "$2" 2>/dev/null & program=$!
  for _ in $(seq 1 50); do
    sleep 0.2
    if xwininfo -root -tree 2>/dev/null | grep -q "Velmora"; then break; fi
  done
  sleep 1
  import -window root "$3"
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
' _ "$HOME_DIR" "$BUILD/bin/train" "$OUT/train_program.png"
echo "$OUT/train_program.png"

# The window driven through its screens by real clicks.
xvfb-run -a -s "-screen 0 $SCREEN" \
  "$BUILD/bin/train_screenshots" "$OUT" "$BUILD/bin/trainss.dat" "$@"
done
