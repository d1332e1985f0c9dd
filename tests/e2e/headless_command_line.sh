#!/usr/bin/env bash
# The command line: --help lists the README's options; a short autoplayed match prints one
# statistics line with every field; unknown options, bad values and impossible asks are
# refused with a message and status 2; running out of frames before the matches are played
# is an error.
set -euo pipefail
throngs=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nothing here may reach the real user data folder, even when a refusal regresses.
export XDG_DATA_HOME="$work/xdg-data"

"$throngs" --headless --autoplay --match-seconds 10 --seed 3 --data-dir "$work/a" --stats json \
    >"$work/out" 2>"$work/err"
python3 - "$work/out" "$repo/content/skins.json" <<'PY'
import json, sys
lines = open(sys.argv[1]).read().splitlines()
own_model = {s["Id"] for s in json.load(open(sys.argv[2]))["Skins"] if not s["IsBaseMesh"]}
assert len(lines) == 1, lines
m = json.loads(lines[0])
for key in ("match", "seed", "map", "cohort", "features", "frames", "dead", "place", "xp", "xp_total", "rank", "standings", "units", "objects", "skin_models",
            "pool", "unplaced", "heap_bytes", "frame_ms", "physics_ms", "steering_ms", "cutoff_main_ms", "rest_ms", "reload_ms"):
    assert key in m, key
assert m["match"] == 1 and m["seed"] == 3, m
assert m["map"] == "Downtown", m["map"]  # a first launch plays the catalogue's first map
# Ten seconds at 30 frames a second, unless the player's leader died first.
assert m["dead"] or 299 <= m["frames"] <= 301, m["frames"]
assert {"team", "name", "size", "dead", "skin", "map"} <= set(m["standings"][0]), m["standings"]
assert any(row["team"] == 1 for row in m["standings"])
# Every team wears a skin of its own, and at most two bots one with a model of its own.
skins = [row["skin"] for row in m["standings"]]
assert len(set(skins)) == len(skins) == 10, skins
assert sum(skin in own_model for skin in skins) <= 2, skins
for key in ("median", "p99", "max"):
    assert m["frame_ms"][key] > 0, m["frame_ms"]
PY
! grep -q "error:" "$work/err"

"$throngs" --help >"$work/help"
python3 - "$repo/README.md" "$work/help" <<'PY'
import re, sys
table = open(sys.argv[1]).read().split("## Command line", 1)[1].split("\n## ", 1)[0]
documented = re.findall(r"^\| `(--[a-z-]+)", table, re.M)
listed = re.findall(r"^  (--[a-z-]+)", open(sys.argv[2]).read(), re.M)
assert documented and listed == documented, (listed, documented)
PY

refused() { # exit status, expected message, arguments...
    local status=$1 message=$2
    shift 2
    local got=0
    timeout 60 "$throngs" "$@" >"$work/out" 2>"$work/err" || got=$?
    [ "$got" -eq "$status" ] || { echo "status $got, not $status: $*" >&2; cat "$work/err" >&2; exit 1; }
    grep -q -- "$message" "$work/err" || { cat "$work/err" >&2; exit 1; }
    [ ! -s "$work/out" ] || { echo "printed on standard output: $*" >&2; exit 1; }
}
refused 2 "unknown option --bogus" --headless --bogus
grep -q "^usage: throngs" "$work/err"
refused 2 "--seed needs a value" --headless --seed
refused 2 '--stats takes json, not "xml"' --headless --autoplay --stats xml
refused 2 "--matches takes a whole number from 1" --headless --autoplay --matches 0
refused 2 "--match-seconds takes a whole number from 1" --headless --autoplay --match-seconds 2.5
refused 2 "--match-seconds takes a whole number from 1 to 3600" --headless --autoplay --match-seconds 3601
refused 2 "--frames takes a whole number of frames" --headless --frames -1
refused 2 "--seed takes a whole number" --headless --seed 7x
refused 2 'no map "Nowhere" in maps.json (maps: Downtown, ' --headless --map Nowhere --data-dir "$work/m"
refused 2 "--window takes WIDTHxHEIGHT" --window 63x960
refused 2 "--screenshot takes SECONDS:FILE.png" --screenshot 1
refused 2 "--quit-after takes a number of seconds" --quit-after inf
refused 2 'takes a folder name, not ""' --headless --frames 1 --data-dir ""
refused 2 'takes a folder name, not ""' --headless --frames 1 --content ""

# Options that cannot work together: the demonstration scene plays no match, a headless run
# has no window and no one to press Play, the window counts game time rather than frames,
# and checking the content runs nothing.
refused 2 "--autoplay cannot go with --demo" --headless --demo --autoplay --matches 1
refused 2 "--matches cannot go with --demo" --headless --demo --matches 1
refused 2 "--stats cannot go with --demo" --headless --demo --stats json --frames 5
refused 2 "--match-seconds cannot go with --demo" --headless --demo --match-seconds 5 --frames 5
refused 2 "--window cannot go with --headless" --headless --window 540x960 --frames 5
refused 2 "--screenshot cannot go with --headless" --headless --screenshot "1:$work/x.png" --frames 5
refused 2 "--print-fps cannot go with --headless" --headless --print-fps --frames 5
refused 2 "--matches needs --autoplay in a headless run" --headless --matches 1
refused 2 '--autoplay-style takes careful, hunter or reckless, not "wild"' --headless --autoplay --autoplay-style wild
refused 2 "--autoplay-style needs --autoplay" --headless --autoplay-style reckless --frames 5
refused 2 "--autoplay-style needs --autoplay" --autoplay-style hunter
refused 2 '--autoplay-map: no map "Nowhere" in maps.json' --headless --autoplay --autoplay-map Nowhere --data-dir "$work/m"
refused 2 "--autoplay-map needs --autoplay" --headless --autoplay-map Harbour --frames 5
refused 2 "--stats needs --autoplay in a headless run" --headless --stats json --frames 5
refused 2 "--match-seconds needs --autoplay in a headless run" --headless --match-seconds 5 --frames 5
refused 2 "--frames needs --headless" --frames 5
refused 2 "--headless cannot go with --check-content" --check-content --headless
refused 2 "--seed cannot go with --check-content" --seed 1 --check-content
# The icon capture draws icons only.
refused 2 "--headless cannot go with --capture-skin-icons" --capture-skin-icons "$work/i" --headless
refused 2 "--autoplay cannot go with --capture-skin-icons" --autoplay --capture-skin-icons "$work/i"
refused 2 "--capture-skin-icons cannot go with --check-content" --check-content --capture-skin-icons "$work/i"
refused 2 'takes a folder name, not ""' --capture-skin-icons ""
# A replay holds its match, seed and progress; a recording holds one match.
refused 2 "--autoplay cannot go with --replay" --headless --replay "$work/m.thr" --autoplay
refused 2 "--seed cannot go with --replay" --headless --replay "$work/m.thr" --seed 3
refused 2 "--data-dir cannot go with --replay" --headless --replay "$work/m.thr" --data-dir "$work/d"
refused 2 "--map cannot go with --replay" --headless --replay "$work/m.thr" --map Harbour
refused 2 "--record cannot go with --replay" --headless --replay "$work/m.thr" --record "$work/n.thr"
refused 2 "--demo cannot go with --replay" --headless --demo --replay "$work/m.thr" --frames 5
refused 2 "--record needs --autoplay in a headless run" --headless --record "$work/m.thr" --frames 5
refused 2 'takes a file name, not ""' --headless --replay ""
# What does go together runs.
"$throngs" --headless --demo --seed 1 --frames 5 --quit-after 1 --data-dir "$work/c" --verbose >/dev/null 2>&1
"$throngs" --check-content --content "$repo/content" --verbose | grep -q "^content ok"
refused 1 "stopped after 50 frames with 0 of 1 matches finished" --headless --autoplay --matches 1 --frames 50
