#!/usr/bin/env bash
# A bundle server that accepts and never answers holds nothing up: the window's home screen
# comes up and the game plays on while every download is still outstanding (the game gives
# one up only after a minute, when a frozen game would first draw again), and a seeded
# headless match plays to its end, waiting at most the stated bound for each bundle. Nothing
# here depends on how fast the machine is: a frame rate is a benchmark's business.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960
export XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/xdg-data"

# Accepts every connection on loopback and sends nothing; \$work/held says how many it
# accepted and how many of those the game has given up (closed).
python3 - "$work/port" "$work/held" <<'PY' &
import os, socket, sys, threading
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(64)
port, held = sys.argv[1], sys.argv[2]
counts = {"accepted": 0, "closed": 0}
lock = threading.Lock()
def note(key):
    with lock:
        counts[key] += 1
        with open(held + ".new", "w") as out:
            out.write(f"{counts['accepted']} {counts['closed']}\n")
        os.replace(held + ".new", held)
def watch(connection):
    while connection.recv(4096):
        pass
    note("closed")
open(port, "w").write(str(server.getsockname()[1]))
while True:
    connection = server.accept()[0]
    note("accepted")
    threading.Thread(target=watch, args=(connection,), daemon=True).start()
PY
stalled=$!
on_exit+=("kill $stalled 2>/dev/null || true")
for _ in $(seq 100); do [[ -s $work/port ]] && break; sleep 0.05; done
port=$(cat "$work/port")

cp -r "$repo/content" "$work/content"
python3 - "$work/content/maps.json" "$port" <<'PY'
import json, sys
path, port = sys.argv[1], sys.argv[2]
catalogue = json.load(open(path))
for asset in catalogue["MapAssets"]:
    if not asset["isLocalMap"]:
        asset["url"] = f"http://127.0.0.1:{port}/{asset['AssetName']}.v"
json.dump(catalogue, open(path, "w"))
PY

# Real time only bounds a hang here: each wait ends as soon as what it waits for happens.
wait_until() { # seconds, condition
    local limit=$1
    shift
    for _ in $(seq $((limit * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
accepted() { [[ -s $work/held ]] && (($(cut -d' ' -f1 "$work/held") > 0)); }
given_up() { [[ -s $work/held ]] && cut -d' ' -f2 "$work/held"; }

"$throngs" --content "$work/content" --data-dir "$work/window" --screenshot "1.5:$work/home.png" \
    --screenshot "3:$work/later.png" --quit-after 60 >"$work/log" 2>&1 &
game=$!
wait_until 60 accepted || fail "the game asked the server for nothing"
wait_for_run() { [[ -s $work/later.png ]] || ! kill -0 "$game" 2>/dev/null; }
wait_until 300 wait_for_run
[[ -s $work/home.png && -s $work/later.png ]] || fail "no home screen"
[[ $(given_up) == 0 ]] ||
    fail "the game drew its home screen only after giving up $(given_up) download(s): it waited for them"
kill -TERM "$game" # SDL makes it the window's close
wait "$game" || fail "the window run failed"
echo "home screen and 1.5 s of play with $(cut -d' ' -f1 "$work/held") download(s) outstanding"

# A seeded headless match waits 2 s at most at its load, then plays without those maps. It
# takes a few seconds; a wait for the downloads' own time-out would take a minute each, far
# beyond what a loaded machine adds.
started=$(date +%s)
timeout 300 "$throngs" --headless --autoplay --seed 5 --match-seconds 5 --content "$work/content" \
    --data-dir "$work/headless" --stats json >"$work/stats" 2>"$work/err" || { cat "$work/err"; exit 1; }
took=$(($(date +%s) - started))
[ "$(wc -l <"$work/stats")" -eq 1 ] || { cat "$work/err"; exit 1; }
grep -q "no answer within 2 s" "$work/err" || { cat "$work/err"; exit 1; }
[ "$took" -lt 55 ] || { echo "the headless match took $took s: it waited for the downloads" >&2; exit 1; }
