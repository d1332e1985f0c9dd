#!/usr/bin/env bash
# A match played in the window is kept from the game-over screen and plays again headless.
# The autopilot plays a short match under Xvfb; once the game-over screen is up, a click
# on "Keep this match" (the top right corner) keeps it; after the reload that follows the
# match, its recording is under the data folder's recordings/, named with its seed and
# place, and a headless replay of it ends with the window's statistics. The click itself
# is in the recording: the replay must answer it as the window did.
set -euo pipefail
throngs=$1
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960

# The match ends at about 11.6 s of game time (the autopilot waits a second on the home
# screen); the autopilot leads on from the game-over screen 4 s later.
"$throngs" --autoplay --verbose --seed 7 --match-seconds 10 --matches 1 --stats json --window 540x960 \
    --data-dir "$work/data" --screenshot "13:$work/over.png" --screenshot "14.5:$work/kept.png" \
    >"$work/window.jsonl" 2>"$work/log" &
game=$!

find_window

for _ in $(seq 300); do
    [[ -e $work/over.png ]] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before the game-over screen"
    sleep 0.1
done
[[ -e $work/over.png ]] || fail "no game-over screen after 30 s"
xdotool mousemove --window "$window" 430 43 click 1

status=0
wait "$game" || status=$?
[[ $status == 0 ]] || fail "the game exited with status $status"
kept=$(find "$work/data/recordings" -name '*_seed7_place*.thr' 2>/dev/null | head -n 1)
[[ -n $kept ]] || fail "no recording kept under recordings/"
grep -q "match recorded in $kept" "$work/log" || fail "the log does not name $kept"

"$throngs" --headless --replay "$kept" --stats json >"$work/replay.jsonl"
fields() {
    python3 -c '
import json, sys
for line in open(sys.argv[1]):
    m = json.loads(line)
    print(json.dumps({k: m[k] for k in ("match", "seed", "frames", "dead", "place", "xp", "standings", "units")}))
' "$1"
}
diff <(fields "$work/window.jsonl") <(fields "$work/replay.jsonl") || fail "the replay ended otherwise"
echo "kept $(basename "$kept"): $(stat -c %s "$kept") bytes"
