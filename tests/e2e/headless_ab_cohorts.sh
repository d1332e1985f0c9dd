#!/usr/bin/env bash
# The A/B switchboard in whole matches: the cohort stored in the profile picks the features
# of features.json that apply, and the statistics line names both. A player in no test
# gets none; "FastGame" plays its shorter match; every running test plays a match through
# with exactly its own features (short matches: the match length is not theirs to set here).
# A time limit turns a match that never ends into a failure.
set -euo pipefail
throngs=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg-data"

play() { # cohort (empty: none stored), then the options
    local cohort=$1 data
    shift
    data=$(mktemp -d "$work/data.XXXX")
    python3 - "$data/throngs.db" "$cohort" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)")
if sys.argv[2]:
    db.execute("INSERT INTO prefs VALUES ('Quillbox_Cohort', 'string', ?)", (sys.argv[2],))
db.commit()
PY
    timeout 300 "$throngs" --headless --autoplay --seed 7 --matches 1 --data-dir "$data" --stats json "$@"
}

check() { # cohort, then the frames expected (0: any)
    python3 -c '
import json, sys
cohort, frames, features_file = sys.argv[1], int(sys.argv[2]), sys.argv[3]
def applied(features):
    for f in features:
        if f.get("active", True):
            if f["state"] == "Validated" or f.get("ABGroup", "") == cohort:
                yield f["feature"]
            yield from applied(f.get("children", []))
expected = list(applied(json.load(open(features_file))["features"]))
m = json.loads(sys.stdin.readline())
assert m["cohort"] == cohort, (m["cohort"], cohort)
assert m["features"] == expected, (cohort, m["features"], expected)
assert frames == 0 or m["dead"] or m["frames"] == frames, (cohort, m["frames"], frames)
print(cohort, m["features"], m["frames"], "frames")
' "$1" "$2" "$repo/content/features.json"
}

play "" | check Control 2700
play FastGame | check FastGame 2250
for cohort in $(python3 -c 'import json, sys; print(" ".join(json.load(open(sys.argv[1]))["abTests"]))' \
    "$repo/content/sdk.json"); do
    play "$cohort" --match-seconds 10 | check "$cohort" 0
done
