# Shared by the window tests: a private X server, the game's window, and waiting on the
# files the game writes. Sourced after `set -euo pipefail`; the test sets `game` to the
# game's process id and sends its output to "$work/log".
work=$(mktemp -d)
on_exit=()
trap 'for step in "${on_exit[@]}"; do eval "$step"; done; rm -rf "$work"; [[ -n "${server:-}" ]] && kill "$server" 2>/dev/null || true' EXIT

start_xvfb() { # screen size, e.g. 540x960
    local display=:$((90 + RANDOM % 400))
    Xvfb "$display" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
    server=$!
    export DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

fail() {
    echo "FAIL: $*"
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    echo "--- game log"
    cat "$work/log"
    exit 1
}

find_window() { # sets window to the game's window id
    window=""
    for _ in $(seq 5); do
        window=$(timeout 5 xdotool search --sync --name '^Throngs$' 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before its window showed"
    done
    fail "no window named Throngs"
}

wait_for() { # a file the game writes (a screenshot): up to 30 s of real time
    for _ in $(seq 300); do
        [[ -e $1 ]] && return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before writing $(basename "$1")"
        sleep 0.1
    done
    fail "no $(basename "$1") after 30 s"
}
