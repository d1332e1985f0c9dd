#!/usr/bin/env bash
# The window draws the demonstration scene: two screenshots, each a plausible frame, and
# the crowd moved between them; a screenshot that cannot be written fails the run.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960

"$throngs" --demo --data-dir "$work" --window 540x960 --quit-after 2.5 \
    --screenshot "1:$work/early.png" --screenshot "2:$work/late.png"

check="python3 $repo/tools/screenshot_stats.py"
$check check "$work/early.png"
$check check "$work/late.png"
$check differ "$work/early.png" "$work/late.png" 1.0

# A screenshot that cannot be written fails the run, with the reason.
status=0
"$throngs" --demo --data-dir "$work" --quit-after 1.5 --screenshot "1:$work/missing/x.png" \
    2>"$work/err" || status=$?
[ "$status" -eq 1 ] || { echo "status $status for an unwritable screenshot" >&2; exit 1; }
grep -q "cannot write screenshot $work/missing/x.png" "$work/err" || { cat "$work/err" >&2; exit 1; }
