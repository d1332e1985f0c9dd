#!/usr/bin/env bash
# The large map holds ten thousand units: a short match on it places every one of them (the
# refill keeps to its schedule, several a frame).
set -euo pipefail
throngs=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$throngs" --headless --autoplay --seed 5 --map Boroughs --match-seconds 10 --data-dir "$work" \
    --stats json >"$work/match"
python3 - "$work/match" <<'PY'
import json, sys
m = json.loads(open(sys.argv[1]).read())
assert m["map"] == "Boroughs", m["map"]
leaders = len(m["standings"])
assert m["unplaced"] == 0 and m["units"] == 10000 + leaders, (m["units"], m["unplaced"], leaders)
PY
