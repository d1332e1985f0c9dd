#!/usr/bin/env bash
# The command line of unattended runs: a short autoplayed match prints one statistics line
# with every field; bad values and impossible asks are refused with a message; running out
# of frames before the matches are played is an error.
set -euo pipefail
throngs=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$throngs" --headless --autoplay --match-seconds 10 --seed 3 --data-dir "$work/a" --stats json \
    >"$work/out" 2>"$work/err"
python3 - "$work/out" <<'PY'
import json, sys
lines = open(sys.argv[1]).read().splitlines()
assert len(lines) == 1, lines
m = json.loads(lines[0])
for key in ("match", "seed", "frames", "dead", "place", "xp", "standings", "units", "objects", "pool",
            "heap_bytes", "frame_ms", "physics_ms", "steering_ms", "cutoff_main_ms", "rest_ms", "reload_ms"):
    assert key in m, key
assert m["match"] == 1 and m["seed"] == 3, m
# Ten seconds at 30 frames a second, unless the player's leader died first.
assert m["dead"] or 299 <= m["frames"] <= 301, m["frames"]
assert {"team", "name", "size", "dead"} <= set(m["standings"][0]), m["standings"]
assert any(row["team"] == 1 for row in m["standings"])
for key in ("median", "p99", "max"):
    assert m["frame_ms"][key] > 0, m["frame_ms"]
PY
! grep -q "error:" "$work/err"

refused() { # expected message, arguments...
    local message=$1
    shift
    if "$throngs" "$@" --data-dir "$work/b" >"$work/out" 2>"$work/err"; then
        echo "accepted: $*" >&2
        exit 1
    fi
    grep -q -- "$message" "$work/err" || { cat "$work/err" >&2; exit 1; }
}
refused "--stats takes json" --headless --autoplay --stats xml
refused "--matches takes a whole number" --headless --autoplay --matches 0
refused "--match-seconds takes a whole number" --headless --autoplay --match-seconds 2.5
refused "--matches needs --autoplay" --headless --matches 1
refused "stopped after 50 frames with 0 of 1 matches finished" --headless --autoplay --matches 1 --frames 50
[ ! -s "$work/out" ]
