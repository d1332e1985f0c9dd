#!/usr/bin/env bash
# The screens careful matches seldom show, in a real window: the kill ribbon after a kill of
# the hunting autopilot, the killed pop-up after the reckless one's death, and the skin
# banner when a skin unlocks during the match. Headless runs of seeds 1, 2, 3 ... find the
# first seed whose match shows the screens the autopilot must see (any change to the game's
# random draws moves them); that run's notes tell when each comes up. The window run of that
# seed with --fixed-step replays the same match, and its frame just after that time must
# show the screen where it sits: that part of the frame changed from the one just before.
#
# SHOTS_DIR, when set, keeps the frames for a person to look at.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960
check="python3 $repo/tools/screenshot_stats.py"

# When the headless run notes the screen first, in game seconds; empty when it never does.
first_seen() { # log, what
    sed -n "s/^autopilot: sees $2 at \([0-9.]*\) s$/\1/p" "$1" | head -n 1
}

# As first_seen, but empty when it comes too late to be shot: within a second of the end.
seen_in_time() { # log, what, quit-after
    local at
    at=$(first_seen "$1" "$2")
    [[ -n $at ]] && awk -v at="$at" -v end="$3" 'BEGIN { exit !(at + 1 <= end) }' && echo "$at"
    return 0
}

seconds() { python3 -c "print(round($1, 2))"; }

# Seeds tried, in order, for a match that shows the screens needed.
seeds=$(seq 1 30)

# style quit-after what...: the first seed whose headless run, logged to
# $work/$style-headless.log, sees every screen named (the skin banner is optional).
find_seed() {
    local style=$1 until=$2
    shift 2
    local seed what missing
    for seed in $seeds; do
        rm -rf "$work/$style-headless"
        "$throngs" --headless --verbose --autoplay --autoplay-style "$style" --seed "$seed" \
            --data-dir "$work/$style-headless" --quit-after "$until" >"$work/$style-headless.log" 2>&1
        missing=
        for what in "$@"; do
            [[ -n $(seen_in_time "$work/$style-headless.log" "$what" "$until") ]] || missing=$what
        done
        [[ -n $missing ]] || { echo "$seed"; return; }
    done
    echo "FAIL: the $style autopilot saw $missing with none of the seeds $(echo $seeds)" >&2
    exit 1
}

# style quit-after, then what name after box for each screen: the window frames around each
# screen the chosen seed's match shows. Boxes are x y w h in the 540x960 window, from the top
# left.
look() {
    local style=$1 until=$2
    shift 2
    local required=() i
    for ((i = 1; i <= $#; i += 4)); do
        local name_at=$((i + 1))
        [[ ${!name_at} == skin-banner ]] || required+=("${!i}")
    done
    local seed
    seed=$(find_seed "$style" "$until" "${required[@]}")
    echo "the $style autopilot plays seed $seed"
    local shots=() found=()
    while (($#)); do
        local what=$1 name=$2 after=$3 box=$4
        shift 4
        local at
        at=$(seen_in_time "$work/$style-headless.log" "$what" "$until")
        if [[ -z $at ]]; then
            echo "no skin unlocked during the $style match: the skin banner is not checked"
            continue
        fi
        shots+=(--screenshot "$(seconds "$at - 0.4"):$work/$name-before.png"
                --screenshot "$(seconds "$at + $after"):$work/$name.png")
        found+=("$name" "$box")
    done
    "$throngs" --verbose --fixed-step --autoplay --autoplay-style "$style" --seed "$seed" \
        --data-dir "$work/$style-window" --window 540x960 --quit-after "$until" "${shots[@]}" \
        >"$work/$style-window.log" 2>&1
    diff <(grep '^autopilot: sees' "$work/$style-headless.log") <(grep '^autopilot: sees' "$work/$style-window.log") \
        || { echo "FAIL: the window run did not replay the headless one"; exit 1; }
    for ((i = 0; i < ${#found[@]}; i += 2)); do
        local name=${found[i]}
        read -r -a box <<<"${found[i + 1]}"
        local changed
        changed=$($check change "$work/$name-before.png" "$work/$name.png" "${box[@]}")
        changed=${changed#* }
        echo "$name: ${changed}% of its box changed as it came up"
        [[ -z ${SHOTS_DIR:-} ]] || cp "$work/$name.png" "$work/$name-before.png" "$SHOTS_DIR/"
        python3 -c "import sys; sys.exit(float('$changed') < 20)" \
            || { echo "FAIL: $name does not show where expected"; exit 1; }
    done
}

# The ribbon slides in from the left at 70 % of the height and stays 0.8 s; its box is the
# red tip at its right end, which stands out on any ground, where its dark panel hardly shows
# over a road. The skin banner drops from the top edge and stays 1 s; the killed pop-up drops
# to the middle 1.5 s after the death and stays until the tap.
look hunter 12 \
    "the kill ribbon" kill-ribbon 0.4 "266 250 14 76" \
    "the skin banner" skin-banner 0.6 "100 0 340 80"
look reckless 9 \
    "the killed pop-up" killed-pop-up 0.5 "60 300 420 300"
