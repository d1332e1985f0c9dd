#!/usr/bin/env bash
# The screens careful matches seldom show, in a real window: the kill ribbon after a kill of
# the hunting autopilot, the killed pop-up after the reckless one's death, and the skin
# banner when a skin unlocks during the match. A headless run of each seed tells, from the
# autopilot's notes, when each comes up; the window run with --fixed-step replays the same
# match, and its frame just after that time must show the screen where it sits: that part
# of the frame changed from the one just before.
#
# SHOTS_DIR, when set, keeps the frames for a person to look at.
set -euo pipefail
throngs=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check="python3 $repo/tools/screenshot_stats.py"

# When the headless run notes the screen first, in game seconds; empty when it never does.
first_seen() { # log, what
    sed -n "s/^autopilot: sees $2 at \([0-9.]*\) s$/\1/p" "$1" | head -n 1
}

seconds() { python3 -c "print(round($1, 2))"; }

# style seed quit-after: the headless notes, then the window frames around each screen seen.
# Boxes are x y w h in the 540x960 window, from the top left.
look() {
    local style=$1 seed=$2 until=$3
    shift 3
    "$throngs" --headless --verbose --autoplay --autoplay-style "$style" --seed "$seed" \
        --data-dir "$work/$style-headless" --quit-after "$until" >"$work/$style-headless.log" 2>&1
    local shots=() found=()
    while (($#)); do
        local what=$1 name=$2 after=$3 box=$4
        shift 4
        local at
        at=$(first_seen "$work/$style-headless.log" "$what")
        if [[ -z $at ]]; then
            [[ $name == skin-banner ]] || { echo "FAIL: the $style autopilot (seed $seed) never saw $what"; exit 1; }
            echo "no skin unlocked during the $style match: the skin banner is not checked"
            continue
        fi
        shots+=(--screenshot "$(seconds "$at - 0.4"):$work/$name-before.png"
                --screenshot "$(seconds "$at + $after"):$work/$name.png")
        found+=("$name" "$box")
    done
    LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 540x960x24' \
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
        python3 -c "import sys; sys.exit(float('$changed') < 20)" \
            || { echo "FAIL: $name does not show where expected"; exit 1; }
        [[ -z ${SHOTS_DIR:-} ]] || cp "$work/$name.png" "$SHOTS_DIR/"
    done
}

# The ribbon slides in from the left at 70 % of the height and stays 0.8 s; the skin banner
# drops from the top edge and stays 1 s; the killed pop-up drops to the middle 1.5 s after
# the death and stays until the tap.
look hunter 21 12 \
    "the kill ribbon" kill-ribbon 0.4 "0 250 270 80" \
    "the skin banner" skin-banner 0.6 "100 0 340 80"
look reckless 1 9 \
    "the killed pop-up" killed-pop-up 0.5 "60 300 420 300"
