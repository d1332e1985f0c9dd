#!/usr/bin/env bash
# A map changed in place on the home screen holds every team that plays: the autopilot
# changes from the first map (16 spawn points) to Harbour (8) and plays, and every leader of
# the standings stood on Harbour; the next match starts there from scratch. A player killed
# first on Harbour, where eight teams play, is placed eighth.
set -euo pipefail
throngs=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$throngs" --headless --autoplay --seed 7 --matches 2 --match-seconds 20 --data-dir "$work/a" \
    --autoplay-map Harbour --stats json >"$work/changed"
"$throngs" --headless --autoplay --seed 7 --map Harbour --autoplay-style reckless --data-dir "$work/b" \
    --stats json >"$work/killed"
# The last of the five maps is out of view on the map screen: the autopilot scrolls the list to
# it, by the name the screen shows, presses it, finds it locked for a new player and goes back.
"$throngs" --headless --autoplay --seed 7 --match-seconds 2 --data-dir "$work/c" \
    --autoplay-map "The Boroughs" --stats json --verbose >"$work/scrolled" 2>"$work/scrolled.log"
grep -q "autopilot: turns the wheel toward Boroughs" "$work/scrolled.log"
grep -A1 "turns the wheel toward Boroughs" "$work/scrolled.log" | grep -q "taps MapSlot"
grep -A1 "taps MapSlot" "$work/scrolled.log" | grep -q "taps BackButton"
grep -q '"map": *"Downtown"' "$work/scrolled" || grep -q '"map":"Downtown"' "$work/scrolled"
python3 - "$work/changed" "$work/killed" <<'PY'
import json, sys
changed = [json.loads(line) for line in open(sys.argv[1])]
assert len(changed) == 2, changed
for m in changed:
    assert m["map"] == "Harbour", m["map"]
    stood = {row["team"]: row["map"] for row in m["standings"]}
    assert set(stood.values()) == {"Harbour"}, stood
assert len(changed[0]["standings"]) == 10, "the teams of the first map all came along"
assert len(changed[1]["standings"]) == 8, "a fresh start on Harbour holds as many teams as its spawn points"
killed = json.loads(open(sys.argv[2]).read())
assert killed["dead"], killed
teams = len(killed["standings"])
assert teams == 8, killed["standings"]
first_dead = sum(row["dead"] for row in killed["standings"]) == 1
assert killed["place"] <= teams, killed["place"]
assert not first_dead or killed["place"] == teams, killed["place"]
PY
