#!/usr/bin/env bash
# A seed replays the same matches, and each match of a run is its own: two headless runs of
# seed 7 play the same matches through scene reloads; the third match of a run equals a
# fresh run of the seed it reports, given the progress the first two left; seed 8 plays
# otherwise. Timings are left out of the comparison.
#
# A rank gained in a match is shown on the next home screen only within the same run: the
# rank manager remembers the last home screen in memory, and a restart shows no rank-up
# (with the followers it hands back). So the player starts at the top rank, where none is
# gained; a recording keeps that memory, and the replay test plays a match that has one.
set -euo pipefail
throngs=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # data folder, then the options
    local data=$1
    shift
    if [ ! -d "$work/$data" ]; then
        mkdir -p "$work/$data"
        python3 - "$work/$data/throngs.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)")
db.execute("INSERT INTO prefs VALUES ('PLAYER_PREFS_XP', 'int', 5000)")
db.commit()
PY
    fi
    "$throngs" --headless --autoplay --match-seconds 30 --data-dir "$work/$data" --stats json "$@"
}

results() { # without the match number, which counts within a run
    python3 -c '
import json, sys
for line in sys.stdin:
    m = json.loads(line)
    print(json.dumps({k: m[k] for k in ("seed", "frames", "dead", "place", "xp", "standings", "units")}))
'
}

run first --seed 7 --matches 3 | results >"$work/first.txt"
run second --seed 7 --matches 2 | results >"$work/second.txt"
cat "$work/first.txt"
[ "$(wc -l <"$work/first.txt")" -eq 3 ]
diff <(head -2 "$work/first.txt") "$work/second.txt"

third_seed=$(sed -n 3p "$work/first.txt" | python3 -c 'import json, sys; print(json.load(sys.stdin)["seed"])')
[ "$third_seed" != 7 ] || { echo "the third match reports the run's seed" >&2; exit 1; }
run second --seed "$third_seed" | results >"$work/fresh.txt"
diff <(sed -n 3p "$work/first.txt") "$work/fresh.txt"

standings() { python3 -c 'import json, sys; print(json.loads(sys.stdin.readline())["standings"])'; }
run other --seed 8 | results >"$work/other.txt"
if [ "$(standings <"$work/first.txt")" = "$(standings <"$work/other.txt")" ]; then
    echo "seeds 7 and 8 played the same match" >&2
    exit 1
fi
