#!/usr/bin/env bash
# --capture-skin-icons draws one icon per skin of the catalogue: a 256x256 PNG named after
# the skin, the figure on a clear background, each unlike the others; then it exits 0.
set -euo pipefail
throngs=$1
repo=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960

game="" # nothing runs in the background: the capture ends by itself
timeout 120 "$throngs" --capture-skin-icons "$work/icons/new" >"$work/log" 2>&1 || fail "the capture failed"

python3 - "$repo" "$work/icons/new" <<'PY'
import hashlib, json, os, sys
repo, folder = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(repo, "tools"))
from screenshot_stats import read_png

skins = [s["Id"] for s in json.load(open(os.path.join(repo, "content/skins.json")))["Skins"] if s["Activated"]]
written = sorted(f[:-4] for f in os.listdir(folder))
assert written == sorted(skins), (written, skins)
digests = set()
for skin in skins:
    width, height, pixels = read_png(os.path.join(folder, skin + ".png"), keep_alpha=True)
    assert (width, height) == (256, 256), (skin, width, height)
    corners = [pixels[0], pixels[255], pixels[-256], pixels[-1]]
    assert all(p[3] == 0 for p in corners), (skin, "the background is not clear", corners)
    figure = [p for p in pixels if p[3] == 255]
    share = len(figure) / len(pixels)
    colours = {(p[0] >> 4, p[1] >> 4, p[2] >> 4) for p in figure}
    print(f"{skin}: figure {share:.1%} of the icon, {len(colours)} colours")
    assert 0.03 < share < 0.6, (skin, share)
    assert len(colours) >= 8, (skin, "a flat shape, not a lit figure", len(colours))
    digests.add(hashlib.sha256(b"".join(pixels)).hexdigest())
assert len(digests) == len(skins), "two skins gave the same icon"
PY

# A folder that cannot be made fails with the reason.
touch "$work/icons/file"
status=0
timeout 60 "$throngs" --capture-skin-icons "$work/icons/file/sub" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || { echo "status $status for a folder under a file" >&2; exit 1; }
grep -q "cannot make $work/icons/file/sub" "$work/err" || { cat "$work/err" >&2; exit 1; }
