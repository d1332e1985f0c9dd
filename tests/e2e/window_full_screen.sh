#!/usr/bin/env bash
# F11 and Alt+Enter switch the window to full screen (the screen's size) and back; a
# restart opens the window where and as large as the last run left it, full screen too;
# a stored size larger than the display is refused for the default one.
set -euo pipefail
throngs=$1
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 1280x1024

start() { # the game on its data folder, without --window
    "$throngs" --verbose --data-dir "$work/data" --quit-after 120 >"$work/log" 2>&1 &
    game=$!
    find_window
    sleep 1
}
geometry() { # "WIDTHxHEIGHT+X+Y" of the game's window
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}
expect_size() { # WxH, what for
    for _ in $(seq 50); do
        [[ $(geometry) == "$1"+* ]] && return 0
        sleep 0.1
    done
    fail "$2: the window is $(geometry), not $1"
}
stop() {
    kill -TERM "$game" # the window system's quit, as its close button
    wait "$game" || fail "the game did not end cleanly"
}

start
expect_size 540x960 "first run"
xdotool key --window "$window" F11
expect_size 1280x1024 "after F11"
xdotool key --window "$window" F11
expect_size 540x960 "after F11 again"
xdotool key --window "$window" alt+Return
expect_size 1280x1024 "after Alt+Enter"
xdotool key --window "$window" alt+Return
expect_size 540x960 "after Alt+Enter again"
xdotool windowsize "$window" 600 800
xdotool windowmove "$window" 120 40
expect_size 600x800 "after resizing"
sleep 0.5
stop

start
[[ $(geometry) == 600x800+120+40 ]] || fail "the restart put the window at $(geometry), not 600x800+120+40"
xdotool key --window "$window" F11
expect_size 1280x1024 "full screen before the restart"
sleep 0.5
stop
start
expect_size 1280x1024 "a restart after leaving full screen"
xdotool key --window "$window" F11
expect_size 600x800 "the window under the restored full screen"
sleep 0.5
stop

python3 - "$work/data/throngs.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE prefs SET value = 3000 WHERE key = 'WINDOW_WIDTH'")
db.commit()
PY
start
expect_size 540x960 "a stored size larger than the display"
grep -q "stored size 3000x800 does not fit the display" "$work/log" || fail "no word of the refused size"
stop
