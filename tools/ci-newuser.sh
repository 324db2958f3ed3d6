#!/usr/bin/env bash
# A new player's way from the first start to the first ball, in a real window: the game runs under Xvfb and
# is played by mouse alone with xdotool, through the consent, the install notice, the login calendar, the
# set-up road and the toss, into the stadium, past the intro and the first scorecards, to a ball bowled or
# batted. Where each control stands is read beforehand from the test driver, which plays the same steps on
# the same seed at the same size; the real run waits for the pages that the game's log names, so a slow
# machine only makes it slower.
#
# Three passes: "quick" on an empty data folder; "special" and "headtohead" on a save that has played twelve
# matches, where the landing page unlocks the special match by itself and the head-to-head opens from its
# lock.
# Usage: tools/ci-newuser.sh BUILD_DIR [PASS...]
set -euo pipefail
build=$1
shift
passes=("$@")
[ ${#passes[@]} -gt 0 ] || passes=(quick special headtohead)
out=${NEWUSER_OUT:-$build/newuser}
display=${NEWUSER_DISPLAY:-:96}
W=1280 H=720
patience=${NEWUSER_PATIENCE:-60} # seconds the real run waits for any one page

# The steps of a pass:
#   press NAME          taps a control
#   wait S              waits S seconds
#   swipe X1 Y1 X2 Y2   drags, in pixels from the top left
#   until TEXT S        waits until the log has a line with TEXT since the last press (the driver waits S)
#   seen TEXT S         the same, for a line anywhere in the log
#   call                swipes the coin up and calls heads, again until the call is taken
#   answer bat|bowl     after the call: chooses so when the toss is won, and goes on when it is lost (the
#                       continue stands under the second answer button)
#   play                plays the first ball: swipes up the field until a ball is reported, after a shot
#                       when batting; each press of a swipe also stops a bowling meter
to_landing=(
  "wait 0.8" "press consentAccept" "seen scene_\"Preloader\"_loaded 2.5" "wait 2" "press installOk"
  "until page_\"7days\" 4" "wait 0.5" "press sevenDaysClaim" "until page_\"landingPage\" 1"
)
to_toss=("press xiNext" "until page_\"toss\" 1.6")
toss=("call")
in_match=(
  "until scene_\"Stadium\"_loaded 4" "wait 2" "press skipBtn" "until page_\"battingSC\" 1" "wait 1"
  "press ContinueBtn" "until page_\"bowlingSC\" 1" "wait 1" "press ContinueBtn" "until page_\"Ground\" 1"
)
pass_steps() {
  case $1 in
    quick)
      steps=("${to_landing[@]}" "press quickPlayBtn" "until page_\"entryFees\" 0.8" "press package1" "wait 0.5"
        "press NextButton" "until page_\"teamSelection\" 0.8" "press NextBtn" "until page_\"playingxi\" 0.8"
        "${to_toss[@]}" "${toss[@]}" "answer bowl" "${in_match[@]}" "play")
      seed=7 played=0 ;;
    special)
      steps=("${to_landing[@]}" "wait 0.6" "press SM_Btn" "until page_\"entryFees\" 0.8" "press package1"
        "wait 0.5" "press NextButton" "until page_\"teamSelection\" 0.8" "wait 0.3" "press NextBtn"
        "until page_\"playingxi\" 0.8" "${to_toss[@]}" "${toss[@]}" "answer bat" "${in_match[@]}" "play")
      seed=7 played=12 ;;
    headtohead)
      steps=("${to_landing[@]}" "wait 0.6" "press MP_UnlockBtn" "wait 0.8" "press MP_Btn"
        "until page_\"entryFees\" 0.8" "press package1" "wait 0.5" "press NextButton"
        "until page_\"teamSelection\" 0.8" "press NextBtn" "until page_\"playingxi\" 6" "until page_\"toss\" 7"
        "${toss[@]}" "answer bowl" "${in_match[@]}" "play")
      seed=7 played=12 ;;
    *) echo "no pass named $1" >&2; exit 2 ;;
  esac
}

# A save as the game leaves it, with `played` matches counted; empty for a new player.
make_save() {
  local dir=$1 played=$2
  mkdir -p "$dir"
  [ "$played" -gt 0 ] || return 0
  printf 'wait 0.1\n' | "$build/playtest" script --data-dir "$dir" --matches-played "$played" - >/dev/null 2>&1
}

# The driver's run: the same steps headless, with the controls on screen before each press.
driver_run() {
  local pass=$1 save=$2 script="$out/$1/steps.txt"
  : >"$script"
  for s in "${steps[@]}"; do
    set -- $s
    case $1 in
      press) printf 'ui\n%s\n' "$s" >>"$script" ;;
      until | seen) printf 'wait %s\n' "$3" >>"$script" ;;
      call) printf 'wait 0.8\nswipe 640 540 640 240\nwait 0.8\nui\npress BatButton\n' >>"$script" ;;
      answer) printf 'wait 4\nui\npress %s\n' "$([ "$2" = bat ] && echo BatButton || echo BowlButton)" >>"$script" ;;
      play) ;;
      *) printf '%s\n' "$s" >>"$script" ;;
    esac
  done
  "$build/playtest" script --data-dir "$save" --seed $seed --size ${W}x$H "$script" 2>"$out/$pass/playtest.log" |
    grep '^{"controls' >"$out/$pass/controls.jsonl" || true
}

centre() { # pass, press number, control name -> its centre "x y" in pixels from the top left
  sed -n "${2}p" "$out/$1/controls.jsonl" | grep -o "\"name\":\"$3\",\"rect\":\[[^]]*\]" | head -n 1 |
    sed 's/.*\[\(.*\)\]/\1/' | awk -F, '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'
}

log_lines() { wc -l <"$game_log"; }
# True when a line after line `from` of the game's log holds `text`.
logged_since() { awk -v from="$1" -v text="$2" 'NR > from && index($0, text) { found = 1; exit } END { exit !found }' "$game_log"; }
# The number of the first line after line `from` that holds `text`, or nothing.
first_since() { awk -v from="$1" -v text="$2" 'NR > from && index($0, text) { print NR; exit }' "$game_log"; }

# Waits for a log line with `text` after the last press. A press that came before its control could take
# it (still sliding in on a slow machine) leaves the page as it was: while a page is awaited and no page or
# scene has changed since, the press is given again every few seconds. (A scene is never awaited so: the
# press would land on the new scene as it opens.)
wait_for() {
  local text=${1//_/ } deadline=$((SECONDS + patience)) again=$((SECONDS + 6))
  until logged_since "$mark" "$text"; do
    [ $SECONDS -lt $deadline ] || fail "no log line \"$text\" within ${patience}s"
    kill -0 $pid 2>/dev/null || fail "the game stopped"
    if [ $SECONDS -ge $again ] && [ -n "$pressed" ] && [ "${text#page }" != "$text" ]; then
      logged_since "$mark" 'info page "' || logged_since "$mark" 'info scene "' || press_at $pressed
      again=$((SECONDS + 6))
    fi
    sleep 0.05
  done
}

press_at() { xdotool mousemove $1 $2 sleep 0.1 mousedown 1 sleep 0.12 mouseup 1; }

swipe() { # x1 y1 x2 y2, in six moves, as a hand drags
  xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.05
  for i in 1 2 3 4 5 6; do xdotool mousemove $(($1 + ($3 - $1) * i / 6)) $(($2 + ($4 - $2) * i / 6)) sleep 0.03; done
  xdotool sleep 0.05 mouseup 1
}

# The toss: swipes the coin up and calls heads. On a slow machine the swipe or the call can come before the
# page takes it; both are given again until the page is left for the coin's flight.
call() {
  local at deadline=$((SECONDS + patience))
  at=$(centre "$pass" $n BatButton || true)
  [ -n "$at" ] || fail "the driver saw no control BatButton"
  mark=$(log_lines)
  until logged_since "$mark" 'page ""'; do
    [ $SECONDS -lt $deadline ] || fail "the coin was not called within ${patience}s"
    swipe 640 540 640 240
    sleep 1
    press_at $at
    local wait_until=$((SECONDS + 4))
    while [ $SECONDS -lt $wait_until ] && ! logged_since "$mark" 'page ""'; do sleep 0.1; done
  done
}

# The toss's answer: the wished side when the toss is won; when it is lost, the continue, and the side that
# the computer's choice leaves. `n` is the number of the call's press, whose controls show both buttons.
answer() {
  local wish=$1 text
  wait_for "toss_"
  if logged_since "$mark" "toss won"; then
    side=$wish
    text=$([ "$wish" = bat ] && echo BatButton || echo BowlButton)
  else
    wait_for "ELECTED_TO"
    logged_since "$mark" "ELECTED TO BOWL" && side=bat || side=bowl
    text=BowlButton
  fi
  sleep 1.5
  local at
  at=$(centre "$pass" $n $text || true)
  [ -n "$at" ] || fail "the driver saw no control $text"
  mark=$(log_lines)
  press_at $at
}

# Swipes up the middle of the field, clear of the strip and the meters, until the log reports a ball (after
# a shot when batting). A press during the bowler's run-up only brings back normal time.
play_ball() {
  local deadline=$((SECONDS + 2 * patience)) from=$mark # the ball's whole life, fielding and all
  while :; do
    if [ "$side" = bat ]; then
      local shot
      shot=$(first_since "$from" "Calculating Shot")
      [ -n "$shot" ] && logged_since "$shot" "ball reported" && return 0
    else
      logged_since "$from" "ball reported" && return 0
    fi
    [ $SECONDS -lt $deadline ] || fail "no ball was reported within $((2 * patience))s"
    kill -0 $pid 2>/dev/null || fail "the game stopped"
    swipe 640 420 640 200
    sleep 0.25
  done
}

fail() {
  import -window root "$out/$pass/stuck.png" 2>/dev/null || true
  echo "$pass: step '$step': $1; see $out/$pass/stuck.png and $game_log:" >&2
  tail -n 30 "$game_log" >&2
  exit 1
}

Xvfb $display -screen 0 ${W}x${H}x24 -nolisten tcp >"$out.xvfb.log" 2>&1 &
xvfb=$!
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
  fi
  kill $xvfb 2>/dev/null || true
  rm -rf "$scratch"
}
scratch=$(mktemp -d)
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo -display $display >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display

run_pass() {
  pass=$1
  pass_steps "$pass"
  mkdir -p "$out/$pass"
  local started=$SECONDS
  make_save "$scratch/$pass-driver" $played
  make_save "$scratch/$pass" $played
  driver_run "$pass" "$scratch/$pass-driver"
  game_log="$out/$pass/game.log"
  "$build/cricket" --data-dir "$scratch/$pass" --size ${W}x$H --seed $seed >"$game_log" 2>&1 &
  pid=$!
  step="start"
  # The steps are timed from the window's first picture.
  timeout 30 xdotool search --sync --onlyvisible --name "Velmoran" >/dev/null || fail "no game window"
  sleep 1
  local n=0
  mark=0 pressed=
  for step in "${steps[@]}"; do
    set -- $step
    case $1 in
      wait) sleep "$2" && pressed= ;;
      until) wait_for "$2" ;;
      seen) mark=0 pressed= && wait_for "$2" ;;
      play) play_ball ;;
      call)
        n=$((n + 1))
        call ;;
      answer)
        answer "$2"
        n=$((n + 1)) ;;
      press)
        n=$((n + 1))
        local at
        at=$(centre "$pass" $n "$2" || true)
        [ -n "$at" ] || fail "the driver saw no control $2 (see $out/$pass/playtest.log)"
        mark=$(log_lines)
        pressed=$at
        press_at $at ;;
      swipe) swipe "$2" "$3" "$4" "$5" && pressed= ;;
    esac
    kill -0 $pid 2>/dev/null || fail "the game stopped"
  done
  import -window root "$out/$pass/first-ball.png" || true
  kill -TERM $pid
  wait $pid || { step="quit"; pid=; fail "the game did not quit cleanly"; }
  pid=
  echo "$pass: a new player reached the first ball by mouse alone in $((SECONDS - started))s:" \
    "$(sed -n "$(first_since 0 "ball reported")s/.*ball reported/ball reported/p" "$game_log") (the player $([ "$side" = bat ] && echo batted || echo bowled))"
}

for p in "${passes[@]}"; do run_pass "$p"; done
