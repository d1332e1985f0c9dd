#!/usr/bin/env bash
# The player's leader runs where the pointer drags it. In a real match under Xvfb: Play is
# clicked, then the pointer goes down below the leader, drags to the right and holds. The
# camera keeps the leader in the middle, so a running leader scrolls the whole city: between
# two frames taken during the drag many pixels change, between two frames taken after Play
# but before any input, when only pedestrians and the other crowds move, few do. The city is
# drawn in flat colours, so the test counts changed pixels rather than averaging the change.
#
# To the right, along the street the leader starts on: every start is on the street by the
# map's edge, facing a block, with the edge wall behind; up or down the leader would stop
# against a wall within a second and the view would stop scrolling.
#
# Screenshots are taken at game times; each step waits for the previous screenshot file to
# appear, and game time never runs ahead of real time, so the input lands between them.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
on_exit+=("xdotool mouseup 1 2>/dev/null || true")
start_xvfb 540x960

# Game times (s): the home screen is up; two quiet frames after Play; two frames during the
# drag. A second or more of game time after each waited-for file leaves room for the input
# on a loaded machine; the run ends within 2.5 s of the drag, before the leader, from any
# start, can reach the end of its street. The seed picks a start with no tall building right
# under the camera: the zoom that follows a first member would sweep one across the view.
# A first launch announces the maps already unlocked, over the Play button: a short
# headless launch on the same data folder has them announced before the window opens.
"$throngs" --headless --frames 60 --data-dir "$work/data" >/dev/null 2>&1
"$throngs" --verbose --seed 12 --data-dir "$work/data" --window 540x960 --quit-after 6.6 \
    --screenshot "1.5:$work/home.png" \
    --screenshot "3:$work/quiet1.png" --screenshot "4:$work/quiet2.png" \
    --screenshot "5:$work/drag1.png" --screenshot "6.5:$work/drag2.png" >"$work/log" 2>&1 &
game=$!

find_window

# The Play button (content/ui/home.json): in the middle of the bottom row, which sits 70
# units above the advert banner; at 540x960 it spans 764 to 864 from the top.
wait_for "$work/home.png"
xdotool mousemove --window "$window" 270 814 click 1

# Down below the leader (who stands in the middle, feet at y 480), clear of the tutorial
# hint, then 150 points to the right: past the stick's range, so full tilt right.
wait_for "$work/quiet2.png"
xdotool mousemove --window "$window" 270 560 mousedown 1
for x in 300 330 360 390 420; do xdotool mousemove --window "$window" "$x" 560; sleep 0.05; done

status=0
wait "$game" || status=$?
xdotool mouseup 1
[[ $status == 0 ]] || fail "the game exited with status $status"
grep -q "Game Started" "$work/log" || fail "the click on Play at (270, 814) did not start the match"

# Below the standings and the clock, which change on their own.
box=(0 260 540 700)
check="python3 $repo/tools/screenshot_stats.py"
quiet=$($check change "$work/quiet1.png" "$work/quiet2.png" "${box[@]}") || fail "$quiet"
drag=$($check change "$work/drag1.png" "$work/drag2.png" "${box[@]}") || fail "$drag"
quiet=${quiet#* } drag=${drag#* } # the share of pixels changed, after the mean change
echo "pixels changed below the HUD: ${quiet}% without input, ${drag}% during the drag"
# Measured: none without input; 18% for a second of running along the flat-coloured blocks;
# under 1% for a leader held against a building.
python3 - "$quiet" "$drag" <<'PY' || fail "see above"
import sys
quiet, drag = map(float, sys.argv[1:])
if quiet > 5:
    sys.exit(f"{quiet}% of the view changed with no input (at most 5% expected): the leader, "
             "and the camera on it, moved before the first push")
if drag < 10:
    sys.exit(f"only {drag}% of the view changed while the pointer was held (at least 10% "
             "expected): the drag did not move the leader, so the city did not scroll")
PY
echo "the leader ran while the pointer was held"
