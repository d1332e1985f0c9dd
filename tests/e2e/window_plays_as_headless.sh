#!/usr/bin/env bash
# The window steps the simulation as the headless loop does, whatever its drawing rate: the
# autopilot plays a short match of seed 7 in both, and the matches end alike. The window
# has the headless screen's size, for the autopilot steers through screen points.
# Timings are left out of the comparison.
set -euo pipefail
throngs=$1
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 1300x2300

"$throngs" --headless --autoplay --seed 7 --matches 1 --match-seconds 6 --data-dir "$work/headless" \
    --stats json >"$work/headless.jsonl"
"$throngs" --autoplay --seed 7 --matches 1 \
    --match-seconds 6 --window 1242x2208 --data-dir "$work/window" --stats json >"$work/window.jsonl"

results() {
    python3 -c '
import json, sys
for line in open(sys.argv[1]):
    m = json.loads(line)
    print(json.dumps({k: m[k] for k in ("match", "frames", "dead", "place", "xp", "standings", "units")}))
' "$1"
}
results "$work/headless.jsonl" >"$work/headless.txt"
results "$work/window.jsonl" >"$work/window.txt"
cat "$work/window.txt"
[ "$(wc -l <"$work/window.txt")" -eq 1 ]
diff "$work/headless.txt" "$work/window.txt"
