#!/usr/bin/env bash
# Speaks the 114 voice clips of the table game into OUTDIR/<id>.wav.
#
#   make_voices.sh OUTDIR [JOBS]
#
# Three engine seats speak; each names the 34 tile kinds and calls the four
# claims, so every word below is said once per seat. The ids follow the
# formulas in voice_ids.h: tile t from seat s is 441 + 3t + s, the claims
# come after the tiles in blocks of three (chow, pung, kong, win).
#
# espeak-ng reads the words from pinyin with tone digits: its plain Mandarin
# voice reads the digits as English numbers, and hanzi go through the same
# route. Words are written in dictionary tones; espeak-ng itself turns the
# first of two third tones into a second tone (五饼 wu3 bing3 → wu2 bing3).
#
# Every clip is PCM, 2 channels, 44100 Hz, 16 bits, and fitted to between
# 0.84 and 1.07 seconds: silence trimmed, long words sped up without a change
# of pitch, short ones padded. sox -R keeps the output identical on every run.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 OUTDIR [JOBS]" >&2
  exit 2
fi
out_dir=$1
jobs=${2:-2}
# The build passes the tools it found; by hand, the ones on PATH do.
espeak=${ESPEAK_NG:-espeak-ng}
sox=${SOX:-sox}
soxi=${SOXI:-soxi}

# word  hanzi  pinyin as spoken (a tile code or a claim)
readonly WORDS='
1     一饼  yi1 bing3
2     二饼  er4 bing3
3     三饼  san1 bing3
4     四饼  si4 bing3
5     五饼  wu3 bing3
6     六饼  liu4 bing3
7     七饼  qi1 bing3
8     八饼  ba1 bing3
9     九饼  jiu3 bing3
10    红中  hong2 zhong1
11    一条  yi1 tiao2
12    二条  er4 tiao2
13    三条  san1 tiao2
14    四条  si4 tiao2
15    五条  wu3 tiao2
16    六条  liu4 tiao2
17    七条  qi1 tiao2
18    八条  ba1 tiao2
19    九条  jiu3 tiao2
20    发财  fa1 cai2
21    一万  yi1 wan4
22    二万  er4 wan4
23    三万  san1 wan4
24    四万  si4 wan4
25    五万  wu3 wan4
26    六万  liu4 wan4
27    七万  qi1 wan4
28    八万  ba1 wan4
29    九万  jiu3 wan4
30    白板  bai2 ban3
31    东风  dong1 feng1
32    南风  nan2 feng1
33    西风  xi1 feng1
34    北风  bei3 feng1
chow  吃  chi1
pung  碰  peng4
kong  杠  gang4
win   胡  hu2
'

# One voice per seat, told apart by timbre, pitch and pace (the pitches are
# the typical voiced pitch of the finished clips):
#   1 South: a plain male voice, about 110 Hz.
#   2 West:  a female voice, about 195 Hz, a little quicker.
#   3 North: a rough male voice taken down three semitones with its formants,
#            about 70 Hz: a deep, slow, bigger-sounding speaker.
# seat  espeak-ng variant  base pitch  words/min  sox pitch (cents)
readonly SEATS='
1  m3  65  155     0
2  f2  60  165     0
3  m1  50  135  -300
'

readonly SPEECH_MAX=0.98   # longest spoken part; longer words are sped up
readonly CLIP_MIN=0.84     # shortest clip; shorter words are padded
readonly LEAD=0.03         # silence before the word
readonly TAIL=0.06         # least silence after the word

# Id of a word (a tile code or a claim name) spoken by a seat.
voice_id() {
  local word=$1 seat=$2
  case $word in
    chow) echo $((546 + seat)) ;;
    pung) echo $((549 + seat)) ;;
    kong) echo $((552 + seat)) ;;
    win)  echo $((555 + seat)) ;;
    *)    echo $((441 + 3 * word + seat)) ;;
  esac
}

# make_clip ID PINYIN VARIANT PITCH SPEED SOX_CENTS
# Runs as a job of its own, so its scratch folder goes when the job ends,
# whether the clip was made or a tool failed.
make_clip() {
  local id=$1 text=$2 variant=$3 pitch=$4 speed=$5 cents=$6
  local work
  work=$(mktemp -d "$out_dir/.work-$id-XXXXXX")
  # shellcheck disable=SC2064  # the folder's name is fixed now, on purpose
  trap "rm -rf $(printf %q "$work")" EXIT

  "$espeak" -v "cmn-latn-pinyin+$variant" -p "$pitch" -s "$speed" -w "$work/said.wav" "$text"

  local shift_pitch=()
  [[ $cents != 0 ]] && shift_pitch=(pitch "$cents")
  # Trim the silence espeak-ng leaves around the word, then bring every clip
  # to the same peak so the seats are equally loud.
  "$sox" -R "$work/said.wav" -b 16 "$work/word.wav" "${shift_pitch[@]}" \
    silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse gain -n -1

  local spoken
  spoken=$("$soxi" -D "$work/word.wav")
  local tempo total
  read -r tempo total < <(awk -v d="$spoken" -v max="$SPEECH_MAX" -v min="$CLIP_MIN" \
      -v lead="$LEAD" -v tail="$TAIL" 'BEGIN {
    tempo = d > max ? d / max : 1
    speech = d / tempo
    total = speech + lead + tail
    if (total < min) total = min
    printf "%.4f %.4f\n", tempo, total
  }')
  local speed_up=()
  [[ $tempo != 1.0000 ]] && speed_up=(tempo -s "$tempo")

  # Pad the end generously and cut at the exact length, since tempo only
  # roughly keeps its promise about the new duration. The end pad goes in
  # between two reverses: after tempo sox no longer knows where the end is.
  "$sox" -R "$work/word.wav" -e signed-integer -b 16 -c 2 -r 44100 "$work/clip.wav" \
    "${speed_up[@]}" rate 44100 channels 2 reverse pad 1 reverse pad "$LEAD" trim 0 "$total"
  # Appear in one step, so a reader never sees half a clip.
  mv -f "$work/clip.wav" "$out_dir/$id.wav"
}

mkdir -p "$out_dir"
running=0
while read -r seat variant pitch speed cents; do
  [[ -z $seat ]] && continue
  while read -r word _hanzi pinyin; do
    [[ -z $word ]] && continue
    make_clip "$(voice_id "$word" "$seat")" "$pinyin" "$variant" "$pitch" "$speed" "$cents" &
    running=$((running + 1))
    if ((running >= jobs)); then
      wait -n
      running=$((running - 1))
    fi
  done <<<"$WORDS"
done <<<"$SEATS"
# wait -n passes on each job's status, so a failed clip fails the script.
while ((running > 0)); do
  wait -n
  running=$((running - 1))
done
