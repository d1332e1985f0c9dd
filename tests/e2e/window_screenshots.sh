#!/usr/bin/env bash
# The window draws the demonstration scene: two screenshots, each a plausible frame, and
# the crowd moved between them.
set -euo pipefail
throngs=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 540x960x24' \
    "$throngs" --demo --data-dir "$work" --window 540x960 --quit-after 2.5 \
    --screenshot "1:$work/early.png" --screenshot "2:$work/late.png"

check="python3 $repo/tools/screenshot_stats.py"
$check check "$work/early.png"
$check check "$work/late.png"
$check differ "$work/early.png" "$work/late.png" 1.0
