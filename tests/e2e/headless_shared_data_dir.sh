#!/usr/bin/env bash
# Several games on one data folder: the first keeps its progress exactly as if it ran
# alone; the others are told that theirs will not be saved, and no write is refused for a
# lock.
set -euo pipefail
throngs=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { # data folder, matches, output name
    "$throngs" --headless --autoplay --match-seconds 10 --seed 5 --matches "$2" --data-dir "$1" \
        >"$work/$3.out" 2>"$work/$3.err"
}

play "$work/alone" 4 alone

play "$work/shared" 4 first &
first=$!
# The others start once the first holds the folder, however long a loaded machine takes to
# get it there; real time only bounds a hang.
holds() { [[ -e "$work/shared/throngs.db" ]] && ! flock -n "$work/shared/throngs.db" true; }
for _ in $(seq 1200); do
    holds && break
    kill -0 "$first" 2>/dev/null || { cat "$work/first.err" >&2; exit 1; }
    sleep 0.1
done
holds || { echo "the first game never held the folder" >&2; exit 1; }
others=()
for n in 1 2 3; do
    play "$work/shared" 1 "other$n" &
    others+=($!)
done
wait "$first"
for pid in "${others[@]}"; do wait "$pid"; done

! grep -q "locked" "$work"/*.err
! grep -q "another instance" "$work/first.err"
for n in 1 2 3; do
    grep -q "in use by another instance.*will not be saved" "$work/other$n.err" ||
        { cat "$work/other$n.err" >&2; exit 1; }
done
python3 - "$work/alone/throngs.db" "$work/shared/throngs.db" <<'PY'
import sqlite3, sys
def progress(path):
    db = sqlite3.connect(path)
    assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
    # Times differ from run to run: the last connection's not at all, a validation marker's
    # only by its value.
    return {k: True if k.endswith("_v") else v for k, v in db.execute("SELECT key, value FROM prefs")
            if k != "LastConnection"}
alone, shared = progress(sys.argv[1]), progress(sys.argv[2])
assert shared == alone, (alone, shared)
assert shared["GamePlayed"] == 4, shared
PY
