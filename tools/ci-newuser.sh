#!/usr/bin/env bash
# A new player's way from the first start to the match, in a real window: the game runs under Xvfb on an empty
# data folder and is played by mouse alone with xdotool. Where each control stands is read beforehand from the
# test driver, which plays the same steps on the same seed at the same size.
# Usage: tools/ci-newuser.sh BUILD_DIR
set -euo pipefail
build=$1
out=${NEWUSER_OUT:-$build/newuser}
mkdir -p "$out"
W=1280 H=720 seed=7

# The way: "press NAME" taps a control; "swipe X1 Y1 X2 Y2" drags (pixels from the top left); "wait S".
steps=(
  "wait 0.8" "press consentAccept" "wait 4" "press installOk" "wait 4.5" "press sevenDaysClaim" "wait 1"
  "press quickPlayBtn" "wait 0.8" "press package1" "wait 0.5" "press NextButton" "wait 0.8" "press NextBtn"
  "wait 0.8" "press xiNext" "wait 3.5" "swipe 640 540 640 240" "wait 0.8" "press BatButton" "wait 4"
  "press BatButton" "wait 8"
)

# Each control's centre, in the order pressed, from a headless run of the same steps.
script="$out/steps.txt"
: >"$script"
for s in "${steps[@]}"; do
  case $s in
    press*) printf 'ui\n%s\n' "$s" >>"$script" ;;
    *) printf '%s\n' "$s" >>"$script" ;;
  esac
done
"$build/playtest" script --seed $seed --size ${W}x$H "$script" 2>"$out/playtest.log" | grep '^{"controls"' >"$out/controls.jsonl"
centre() {  # line number, control name -> its centre "x y" in pixels from the top left
  sed -n "${1}p" "$out/controls.jsonl" | grep -o "\"name\":\"$2\",\"rect\":\[[^]]*\]" | head -n 1 |
    sed 's/.*\[\(.*\)\]/\1/' | awk -F, '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'
}

data=$(mktemp -d)
display=:96
Xvfb $display -screen 0 ${W}x${H}x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
for _ in $(seq 50); do xdpyinfo -display $display >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display
"$build/cricket" --data-dir "$data" --size ${W}x$H --seed $seed >"$out/game.log" 2>&1 &
pid=$!
# The steps are timed from the window's first picture.
timeout 20 xdotool search --sync --onlyvisible --name "Velmoran" >/dev/null || { echo "no game window" >&2; exit 1; }
sleep 1

n=0
for s in "${steps[@]}"; do
  set -- $s
  case $1 in
    wait) sleep "$2" ;;
    press)
      n=$((n + 1))
      at=$(centre $n "$2")
      [ -n "$at" ] || { echo "step '$s': the driver saw no control $2" >&2; exit 1; }
      # A press and a release a few frames apart, as a hand gives them.
      xdotool mousemove $at sleep 0.1 mousedown 1 sleep 0.12 mouseup 1 ;;
    swipe)
      xdotool mousemove "$2" "$3" sleep 0.1 mousedown 1 sleep 0.05
      for i in 1 2 3 4 5 6; do xdotool mousemove "$2" $(($3 + ($5 - $3) * i / 6)) sleep 0.03; done
      xdotool sleep 0.05 mouseup 1 ;;
  esac
  kill -0 $pid 2>/dev/null || { echo "the game stopped at '$s':" >&2; cat "$out/game.log" >&2; exit 1; }
done
import -window root "$out/match.png" || true
kill -TERM $pid
wait $pid || { echo "the game did not quit cleanly:" >&2; tail -n 30 "$out/game.log" >&2; exit 1; }
grep -q 'scene "Stadium" loaded' "$out/game.log" || {
  echo "the new player did not reach the match; see $out/match.png and $out/game.log" >&2
  exit 1
}
echo "a new player reached the match by mouse alone: $out/match.png"
