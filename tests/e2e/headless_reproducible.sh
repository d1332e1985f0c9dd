#!/usr/bin/env bash
# A seed replays the same matches: two headless runs of seed 7 (two matches each, through
# a scene reload) end with the same standings, places and experience; seed 8 ends otherwise.
# Timings are left out of the comparison.
set -euo pipefail
throngs=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # seed, name
    "$throngs" --headless --autoplay --matches 2 --seed "$1" --data-dir "$work/$2" --stats json >"$work/$2.jsonl"
}
run 7 first
run 7 second
run 8 other

results() {
    python3 -c '
import json, sys
for line in open(sys.argv[1]):
    m = json.loads(line)
    print(json.dumps({k: m[k] for k in ("match", "frames", "dead", "place", "xp", "standings", "units")}))
' "$1"
}
results "$work/first.jsonl" >"$work/first.txt"
results "$work/second.jsonl" >"$work/second.txt"
results "$work/other.jsonl" >"$work/other.txt"
cat "$work/first.txt"
[ "$(wc -l <"$work/first.txt")" -eq 2 ]
diff "$work/first.txt" "$work/second.txt"
if diff -q "$work/first.txt" "$work/other.txt" >/dev/null; then
    echo "seeds 7 and 8 played the same matches" >&2
    exit 1
fi
