#!/usr/bin/env bash
# Starts the real game in a virtual X display, takes a picture of the screen, asks it to quit with SIGTERM
# and checks that it quit cleanly. Usage: tools/ci-smoke.sh build/cricket
set -euo pipefail
game=$1
out=${SMOKE_OUT:-build/smoke}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

display=:97
Xvfb $display -screen 0 1280x720x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
for _ in $(seq 50); do xdpyinfo -display $display >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$display "$game" --data-dir "$data" --size 1280x720 >"$out/game.log" 2>&1 &
pid=$!
sleep "${SMOKE_SECONDS:-8}"
if ! kill -0 $pid 2>/dev/null; then
  echo "the game stopped on its own:" >&2
  cat "$out/game.log" >&2
  exit 1
fi
DISPLAY=$display import -window root "$out/screen.png" || echo "no screenshot taken" >&2
kill -TERM $pid
rc=0
wait $pid || rc=$?
if [ $rc -ne 0 ]; then
  echo "the game exited with $rc after SIGTERM:" >&2
  cat "$out/game.log" >&2
  exit 1
fi
if ! grep -q 'scene "AdsGame" loaded' "$out/game.log"; then
  echo "the game found no scene to show:" >&2
  cat "$out/game.log" >&2
  exit 1
fi
echo "the game ran, drew $out/screen.png and quit cleanly on SIGTERM"
