#!/usr/bin/env bash
# A headless recording plays again in the window, at its pace: a short autopilot match
# recorded headless (on the phone-sized screen headless runs have) replays under Xvfb in a
# 540x960 window, the match running on screen, and ends with the recorded run's statistics.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960

fields() {
    python3 -c '
import json, sys
for line in open(sys.argv[1]):
    m = json.loads(line)
    print(json.dumps({k: m[k] for k in ("match", "seed", "frames", "dead", "place", "xp", "standings", "units")}))
' "$1"
}

mkdir "$work/data"
"$throngs" --headless --autoplay --seed 3 --match-seconds 5 --data-dir "$work/data" --record "$work/match.thr" \
    --stats json >"$work/played.jsonl"
start=$(date +%s)
"$throngs" --replay "$work/match.thr" --stats json --screenshot "3:$work/early.png" \
    --screenshot "5:$work/late.png" >"$work/replayed.jsonl"
seconds=$(($(date +%s) - start))
diff <(fields "$work/played.jsonl") <(fields "$work/replayed.jsonl")
# The match runs on screen: the camera follows the player's leader as it runs.
python3 "$repo/tools/screenshot_stats.py" differ "$work/early.png" "$work/late.png" 1.0
# Its frames stand for about 11 s of play (the home screen, the match, the end screens).
[ "$seconds" -ge 8 ] || { echo "the replay took $seconds s: not at its recorded pace" >&2; exit 1; }
