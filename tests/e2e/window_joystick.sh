#!/usr/bin/env bash
# A drag of the pointer outside the interface makes the floating stick appear where it
# went down and tilts the axes: the demonstration scene logs them, and the stick shows in
# the screenshot taken while the pointer is held.
set -euo pipefail
throngs=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"; [[ -n "${server:-}" ]] && kill "$server" 2>/dev/null || true' EXIT

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$throngs" --demo --verbose --data-dir "$work" --quit-after 7 \
    --screenshot "1:$work/before.png" --screenshot "5:$work/held.png" >"$work/log" 2>&1 &
game=$!
window=$(timeout 10 xdotool search --sync --name '^Throngs$' | head -n 1)

# Game time lags real time on a loaded machine: each step waits for the screenshot before it.
wait_for() { # file: up to 30 s of real time
    for _ in $(seq 300); do
        [[ -e $1 ]] && return 0
        kill -0 "$game" 2>/dev/null || { echo "FAIL: the demo ended before writing $1"; exit 1; }
        sleep 0.1
    done
    echo "FAIL: no $1 after 30 s"
    exit 1
}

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
