#!/usr/bin/env bash
# A drag of the pointer outside the interface makes the floating stick appear where it
# went down and tilts the axes: the demonstration scene logs them, and the stick shows in
# the screenshot taken while the pointer is held.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960

# Game time lags real time on a loaded machine, and the pointer takes its own time to move:
# nothing waits on the clock. Frames are captured every half second of game time; the one
# that shows the stick is the first captured after the demo has logged full tilt, while the
# pointer is still held.
shots=()
for tenths in $(seq 10 5 600); do shots+=(--screenshot "$((tenths / 10)).$((tenths % 10)):$work/shot-$tenths.png"); done
"$throngs" --demo --verbose --data-dir "$work" --quit-after 65 "${shots[@]}" >"$work/log" 2>&1 &
game=$!
find_window

logged() { # a line of the log, up to 120 s of real time
    for _ in $(seq 1200); do
        grep -qxF "$1" "$work/log" && return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before logging \"$1\""
        sleep 0.1
    done
    fail "no \"$1\" logged"
}
latest_shot() { ls "$work"/shot-*.png 2>/dev/null | sed 's/.*shot-\([0-9]*\).png/\1/' | sort -n | tail -n 1; }

wait_for_next() { # a frame captured after the one numbered $1
    for _ in $(seq 1200); do
        [[ $(latest_shot) -gt $1 ]] && return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before another frame was captured"
        sleep 0.1
    done
    fail "no frame captured after frame $1"
}

wait_for "$work/shot-10.png"
cp "$work/shot-10.png" "$work/before.png"
# Down at (270, 700) from the top left, where the stick's base goes once the game has seen
# the press; then 130 points to the right: past the stick's 90-pixel range, so full tilt to
# the right.
xdotool mousemove --window "$window" 270 700 mousedown 1
wait_for_next "$(latest_shot)"
for x in 300 330 360 400; do xdotool mousemove --window "$window" "$x" 700; done
logged "demo: axes 1.00 0.00"
wait_for_next "$(latest_shot)"
cp "$work/shot-$(latest_shot).png" "$work/held.png"
xdotool mouseup 1
logged "demo: axes 0.00 0.00"
xdotool key --window "$window" Escape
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
