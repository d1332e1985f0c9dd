#!/usr/bin/env bash
# Ending the game in the middle of a run, by Escape or by the window system's quit (what
# the window's close button sends too), exits cleanly, runs OnApplicationQuit and leaves
# the stored progress whole.
set -euo pipefail
throngs=$1
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960

store() {
    python3 - "$work/throngs.db" "$@" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
if sys.argv[2] == "seed":
    db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)")
    db.execute("INSERT OR REPLACE INTO prefs VALUES ('PLAYER_PREFS_XP', 'int', 4200)")
    db.execute("INSERT OR REPLACE INTO prefs VALUES ('PLAYER_PREFS_NAME', 'string', '玩家 Ünïcode')")
    db.commit()
else:
    assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
    rows = dict(db.execute("SELECT key, value FROM prefs"))
    assert rows.get("PLAYER_PREFS_XP") == 4200, rows
    assert rows.get("PLAYER_PREFS_NAME") == "玩家 Ünïcode", rows
PY
}

run_and_end() { # how to end the run: escape or quit
    rm -f "$work/up.png" "$work/log"
    # Once a frame is captured the game reads its input; real time bounds only a hang.
    "$throngs" --demo --verbose --data-dir "$work" --quit-after 600 --screenshot "1:$work/up.png" \
        >"$work/log" 2>&1 &
    game=$!
    find_window
    wait_for "$work/up.png"
    if [[ $1 == escape ]]; then
        xdotool key --window "$window" Escape
    else
        kill -TERM "$game" # SDL turns it into the same quit event as the close button
    fi
    for _ in $(seq 1200); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "the run went on after $1"
    local status=0
    wait "$game" || status=$?
    cat "$work/log"
    [[ $status == 0 ]] || { echo "exit status $status after $1"; return 1; }
    grep -q '^demo: application quit$' "$work/log"
    store verify
}

store seed
run_and_end escape
run_and_end quit
echo "progress kept"
