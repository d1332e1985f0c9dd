#!/usr/bin/env bash
# The map editor driven by an edit script in the window: a city from nothing (ten spawn
# points, streets, buildings), a screenshot of each tool, saved, published; the content check
# passes with the bundle listed; the bundle served over the loopback plays a seeded headless
# match that names the map; a map that cannot play is refused by Publish with the reasons
# the content check prints; a match played from the editor returns to it; unsaved work
# outlives a SIGKILL and is offered again.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 1280x720
check="python3 $repo/tools/screenshot_stats.py"

city() { # the commands that lay out the city
    cat <<'LINES'
map size 200
add street -100 -93 100 -93 14
add street -100 93 100 93 14
add street -93 -100 -93 100 14
add street 93 -100 93 100 14
add street -100 0 100 0 12
add street 0 -100 0 100 12
add building 10 10 40 40
set height 14
add building 50 10 80 40
add building -40 10 -10 40
add building -80 10 -50 40
select-rect -85 5 85 45
copy
paste 0 -55
add park 10 50 80 80
add tree 30 65
add zone 0 0 8
add zone -50 0
add point 0 0
add point 50 0
add point -50 50
LINES
    for y in -60 -20 20 60; do echo "add spawn -93 $y"; echo "add spawn 93 $y"; done
    echo "add spawn -60 93"
    echo "add spawn 60 -93"
}

# Made in the window: a picture of each tool, then saved and published.
{
    city
    echo "check"
    echo "save"
    for tool in select building tree street park spawn zone point look map; do
        echo "tool $tool"
        echo "screenshot $work/tool-$tool.png"
    done
    echo "publish $work/published"
    echo "quit"
} >"$work/make.txt"
"$throngs" --edit-map Town --edit-script "$work/make.txt" --data-dir "$work/data" --window 1280x720 \
    >"$work/log" 2>&1 || { cat "$work/log"; echo "FAIL: the editor's script did not run"; exit 1; }
grep -q '^map ok$' "$work/log" || { cat "$work/log"; echo "FAIL: the map did not check"; exit 1; }
for tool in select building tree street park spawn zone point look map; do
    $check check "$work/tool-$tool.png"
done
$check differ "$work/tool-look.png" "$work/tool-map.png" 0.2
saved=$work/data/editor/maps/Town.json
python3 -c "import json,sys; m=json.load(open(sys.argv[1])); assert len(m['spawners'])==10 and len(m['buildings'])==8, m" "$saved"
crc=$(sed -n 's/^published .*: crc \([0-9]*\)$/\1/p' "$work/log")
[[ -n $crc ]] || { cat "$work/log"; echo "FAIL: Publish printed no checksum"; exit 1; }
grep -q "\"AssetName\":\"Town\"" "$work/log" || { echo "FAIL: Publish printed no catalogue entry"; exit 1; }

# The content with the bundle listed, as it would be shipped: the content check passes.
listed() { # content copy, address of the bundle
    cp -r "$repo/content" "$1"
    python3 - "$1/maps.json" "$2" "$crc" <<'PY'
import json, sys
path, url, crc = sys.argv[1], sys.argv[2], int(sys.argv[3])
catalogue = json.load(open(path))
catalogue["MapAssets"].append({"url": url, "version": 1, "crc": crc, "AssetName": "Town",
                               "DisplayName": "Town", "isLocalMap": False, "levelUnlock": 0})
json.dump(catalogue, open(path, "w"), indent=1)
PY
}
listed "$work/shipped" "file://bundles/Town.v"
cp "$work/published/Town.v1" "$work/shipped/bundles/"
"$throngs" --check-content --content "$work/shipped" | grep -qx 'content ok' ||
    { "$throngs" --check-content --content "$work/shipped"; echo "FAIL: the published map does not check"; exit 1; }

# Served from a loopback web server, it plays a seeded headless match.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/published" >/dev/null 2>&1 &
web=$!
on_exit+=("kill $web 2>/dev/null || true")
for _ in $(seq 50); do python3 -c "import urllib.request as u; u.urlopen('http://127.0.0.1:$port/Town.v1')" \
    2>/dev/null && break; sleep 0.1; done
listed "$work/served" "http://127.0.0.1:$port/Town.v"
XDG_CACHE_HOME=$work/cache "$throngs" --content "$work/served" --headless --autoplay --seed 5 --map Town \
    --match-seconds 20 --stats json --data-dir "$work/match" >"$work/stats"
python3 -c "import json,sys; s=json.loads(open(sys.argv[1]).readline()); assert s['map']=='Town', s" "$work/stats"

# A map that cannot play: Publish refuses it with the lines the content check prints.
cp -r "$repo/content" "$work/broken"
cp "$saved" "$work/broken/maps/Town.json"
printf 'select spawn 1\nmove 0 36\nsave\npublish %s %s\n' "$work/refused" "$repo/content/maps/Downtown.png" \
    >"$work/break.txt"
status=0
"$throngs" --headless --edit-map "$work/broken/maps/Town.json" --edit-script "$work/break.txt" \
    --data-dir "$work/data" >/dev/null 2>"$work/refusal" || status=$?
[[ $status -eq 1 && ! -e $work/refused ]] || { cat "$work/refusal"; echo "FAIL: Publish took a map that cannot play"; exit 1; }
reason=$("$throngs" --check-content --content "$work/broken" | grep 'Town.json' | head -n 1 || true)
[[ -n $reason ]] || { echo "FAIL: the content check passed the broken map"; exit 1; }
grep -qxF "$reason" "$work/refusal" || { cat "$work/refusal"; echo "FAIL: Publish's reasons are not the check's: $reason"; exit 1; }

# Play: a match on the map being edited in the usual game; the editor goes on once it ends.
printf 'play\nscreenshot %s\nquit\n' "$work/after-play.png" >"$work/play.txt"
"$throngs" --edit-map Town --edit-script "$work/play.txt" --data-dir "$work/data" --window 960x540 \
    >"$work/log" 2>&1 &
game=$!
for _ in $(seq 300); do
    [[ $(xdotool search --name '^Throngs$' 2>/dev/null | wc -l) -ge 2 ]] && break
    kill -0 "$game" 2>/dev/null || fail "the editor ended before the match started"
    sleep 0.1
done
sleep 2
match=$(xdotool search --name '^Throngs$' | tail -n 1)
xdotool key --window "$match" Escape # the game asks before quitting: Enter says yes
sleep 0.5
xdotool key --window "$match" Return
wait_for "$work/after-play.png"
wait "$game" || fail "the editor did not come back from the match"
grep -q '^played a match on Town$' "$work/log" || fail "no match was played"

# Work not saved outlives a SIGKILL (written every 10 s) and is offered at the next start.
printf 'add building -30 -80 -10 -70\nwait 60\n' >"$work/crash.txt"
"$throngs" --edit-map Town --edit-script "$work/crash.txt" --data-dir "$work/data" --window 960x540 \
    >"$work/log" 2>&1 &
game=$!
recovery=$work/data/editor/recovery/Town.json
wait_for "$recovery"
kill -KILL "$game"
wait "$game" 2>/dev/null || true
printf 'recover\nsave\n' >"$work/recover.txt"
"$throngs" --headless --edit-map Town --edit-script "$work/recover.txt" --data-dir "$work/data" >"$work/log"
grep -q 'unsaved work of an earlier run is kept' "$work/log" || fail "the recovery was not offered"
python3 -c "import json,sys; m=json.load(open(sys.argv[1])); assert len(m['buildings'])==9, len(m['buildings'])" "$saved"
[[ ! -e $recovery ]] || fail "the recovery file outlived the save"
echo ok
