#!/usr/bin/env bash
# Escape pauses a match in the window: the game stands still (frames a second apart are the
# same) under the pause panel; Escape again resumes it (the frames move on); leaving asks
# first, and only the answer ends the match, as the player's leader's death would. The
# match's recording holds its pauses: replayed headless, it ends as it was played.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960

shots=()
for tenth in $(seq 10 5 900); do shots+=(--screenshot "$(python3 -c "print($tenth / 10)"):$work/shot-$tenth.png"); done
"$throngs" --autoplay --verbose --seed 3 --window 540x960 --data-dir "$work/data" --matches 1 --match-seconds 60 \
    --stats json --record "$work/paused.thr" --quit-after 95 "${shots[@]}" >"$work/log" 2>&1 &
game=$!
find_window

for _ in $(seq 600); do grep -q "cross-promotion hidden" "$work/log" && break; sleep 0.1; done
grep -q "cross-promotion hidden" "$work/log" || fail "the match did not start"
sleep 2
taken() { ls "$work" | grep -c '^shot-' || true; }
same() { # two screenshots: true when every pixel is the same
    python3 - "$repo" "$1" "$2" <<'PY'
import sys
sys.path.insert(0, sys.argv[1] + "/tools")
from screenshot_stats import read_png
sys.exit(0 if read_png(sys.argv[2])[2] == read_png(sys.argv[3])[2] else 1)
PY
}
nth() { ls "$work" | grep '^shot-' | sort -t- -k2 -n | sed -n "$1p"; }

xdotool key --window "$window" Escape
sleep 1
first=$(($(taken) + 1))
sleep 3
last=$(taken)
[[ $((last - first)) -ge 2 ]] || fail "too few frames shot while paused ($first to $last)"
# Shots half a second apart: each pair a second apart shows one frame.
for i in $(seq "$first" $((last - 2))); do
    same "$work/$(nth "$i")" "$work/$(nth $((i + 2)))" || fail "the paused game moved between $(nth "$i") and $(nth $((i + 2)))"
done
paused=$work/$(nth "$last")

xdotool key --window "$window" Escape
sleep 2
resumed=$(taken)
same "$paused" "$work/$(nth "$resumed")" && fail "the game did not resume"

# Leaving asks first: the question changes the frame, the match goes on until the answer.
xdotool key --window "$window" Escape
sleep 1
xdotool mousemove --window "$window" 270 578 click 1
sleep 1
grep -q '"match":1' "$work/log" && fail "the match ended before the question was answered"
asked=$(taken)
same "$paused" "$work/$(nth "$asked")" && fail "no question after Leave"
xdotool mousemove --window "$window" 174 584 click 1
wait "$game" || fail "the run did not end cleanly"
grep -q '"match":1.*"dead":true' "$work/log" || fail "leaving did not end the match as a death"
fields() {
    python3 -c '
import json, sys
for line in sys.stdin:
    if line.startswith("{"):
        m = json.loads(line)
        print(json.dumps({k: m[k] for k in ("match", "seed", "frames", "dead", "place", "xp", "standings", "units")}))
'
}
"$throngs" --headless --replay "$work/paused.thr" --stats json >"$work/replayed" 2>"$work/replay.err" ||
    fail "the replay was refused: $(cat "$work/replay.err")"
diff <(fields <"$work/log") <(fields <"$work/replayed") || fail "the replay went another way than the paused match"
if [[ -n ${SHOTS_DIR:-} ]]; then cp "$paused" "$SHOTS_DIR/pause-panel.png"; cp "$work/$(nth "$asked")" "$SHOTS_DIR/pause-leave.png"; fi
