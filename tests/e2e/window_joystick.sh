#!/usr/bin/env bash
# A drag of the pointer outside the interface makes the floating stick appear where it
# went down and tilts the axes: the demonstration scene logs them, and the stick shows in
# the screenshot taken while the pointer is held.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960

"$throngs" --demo --verbose --data-dir "$work" --quit-after 7 \
    --screenshot "1:$work/before.png" --screenshot "5:$work/held.png" >"$work/log" 2>&1 &
game=$!
find_window

# Game time lags real time on a loaded machine: each step waits for the screenshot before it.

wait_for "$work/before.png"
# Down at (270, 700) from the top left, then 130 points to the right: past the stick's
# 90-pixel range, so full tilt to the right. Held until the second screenshot is written.
xdotool mousemove --window "$window" 270 700 mousedown 1
for x in 300 330 360 400; do xdotool mousemove --window "$window" "$x" 700; sleep 0.1; done
wait_for "$work/held.png"
xdotool mouseup 1
wait "$game"

cat "$work/log"
grep -q '^demo: axes 1.00 0.00$' "$work/log"
grep -q '^demo: axes 0.00 0.00$' "$work/log"
check="python3 $repo/tools/screenshot_stats.py"
$check check "$work/held.png"
# The stick sits 90 pixels right of the base, at full tilt.
before=$($check brightness "$work/before.png" 350 690 20 20)
held=$($check brightness "$work/held.png" 350 690 20 20)
echo "stick area brightness: $before before, $held held"
python3 -c "import sys; sys.exit(0 if $held >= 150 and $held > $before + 15 else 1)"
