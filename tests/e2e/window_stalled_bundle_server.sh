#!/usr/bin/env bash
# A bundle server that accepts and never answers holds nothing up: the window's home screen
# is up within 3 s and the game draws about as fast as with the shipped bundles (the
# display's rate on an idle machine; at least half of it on a loaded one, where a frozen
# game draws a few frames a second), and a seeded headless match plays to its end, waiting
# at most the stated bound for each bundle.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960
export XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/xdg-data"

# Accepts every connection on loopback and sends nothing.
python3 - "$work/port" <<'PY' &
import socket, sys, threading
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(64)
open(sys.argv[1], "w").write(str(server.getsockname()[1]))
held = []
while True:
    held.append(server.accept()[0])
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

fps_of() { sed -n 's/^fps \([0-9.]*\) over.*/\1/p' "$1"; }

"$throngs" --data-dir "$work/shipped" --quit-after 5 --print-fps >"$work/shipped.log" 2>&1
shipped=$(fps_of "$work/shipped.log")

started=$(date +%s.%N)
"$throngs" --content "$work/content" --data-dir "$work/window" --screenshot "1.5:$work/home.png" \
    --quit-after 5 --print-fps >"$work/log" 2>&1 &
game=$!
while [[ ! -s $work/home.png ]] && kill -0 "$game" 2>/dev/null; do sleep 0.05; done
up=$(echo "$(date +%s.%N) - $started" | bc)
[[ -s $work/home.png ]] || fail "no home screen"
(($(echo "$up < 3" | bc))) || fail "the home screen came up after $up s"
wait "$game" || fail "the window run failed"
fps=$(fps_of "$work/log")
[[ -n $fps ]] && (($(echo "$fps >= 0.5 * $shipped && $fps >= 15" | bc))) ||
    fail "the window drew at $fps frames a second, $shipped with the shipped bundles"
echo "home screen after $up s, $fps fps ($shipped with the shipped bundles)"

# A seeded headless match waits 2 s at most at its load, then plays without those maps.
started=$(date +%s)
timeout 60 "$throngs" --headless --autoplay --seed 5 --match-seconds 5 --content "$work/content" \
    --data-dir "$work/headless" --stats json >"$work/stats" 2>"$work/err"
took=$(($(date +%s) - started))
[ "$(wc -l <"$work/stats")" -eq 1 ] || { cat "$work/err"; exit 1; }
grep -q "no answer within 2 s" "$work/err" || { cat "$work/err"; exit 1; }
[ "$took" -lt 20 ] || { echo "the headless match took $took s" >&2; exit 1; }
