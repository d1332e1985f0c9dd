# Shared by the window tests: a private X server, the game's window, and waiting on the
# files the game writes. Sourced after `set -euo pipefail`; the test sets `game` to the
# game's process id and sends its output to "$work/log".
work=$(mktemp -d)
on_exit=()
trap 'for step in "${on_exit[@]}"; do eval "$step"; done; rm -rf "$work"; [[ -n "${server:-}" ]] && kill "$server" 2>/dev/null || true' EXIT

start_xvfb() { # screen size, e.g. 540x960
    # The server picks a free display itself: tests running side by side never race for one.
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
    [[ -s $work/display ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=:$(head -n 1 "$work/display") LIBGL_ALWAYS_SOFTWARE=1
}

fail() {
    echo "FAIL: $*"
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    echo "--- game log"
    cat "$work/log"
    exit 1
}

# Real time only bounds a hang: a loaded machine takes its time, and each wait ends as soon as
# what it waits for is there.
find_window() { # sets window to the game's window id, up to 120 s of real time
    window=""
    for _ in $(seq 24); do
        window=$(timeout 5 xdotool search --sync --name '^Throngs$' 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before its window showed"
    done
    fail "no window named Throngs"
}

wait_for() { # a file the game writes (a screenshot): up to 120 s of real time
    for _ in $(seq 1200); do
        [[ -e $1 ]] && return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before writing $(basename "$1")"
        sleep 0.1
    done
    fail "no $(basename "$1") after 120 s"
}
