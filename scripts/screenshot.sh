#!/usr/bin/env bash
# Starts the window on a virtual display with a window manager, converts the
# start-up values with Enter as a person would, and saves a screenshot.
# Usage: screenshot.sh PROGRAM OUTPUT.png
set -euo pipefail
program=$1
output=$2

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
sleep 1

"$program" >/dev/null 2>&1 &
window=""
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --name 'Zunabi' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5
xdotool key --window "$window" Return
sleep 0.5

# The window with the frame the window manager put around it.
import -window "$window" -frame "$output"
kill "$xvfb"
echo "saved $output"
