#!/usr/bin/env bash
# A recorded match plays again exactly: an autopilot match recorded headless replays
# headless, without the autopilot, to the same standings, places and experience; so do the
# third match of a run, whose home screen shows the rank gained in the second, and a match
# recorded under a Chinese locale on a map asked for, replayed under another locale; matches
# recorded on Box2D and with a stiffer crowd solver replay so. A recording with a flipped byte,
# a truncated one, one made with other content and one made by another version are refused
# with their reasons, and exit 1.
set -euo pipefail
throngs=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fields() {
    python3 -c '
import json, sys
for line in sys.stdin:
    m = json.loads(line)
    print(json.dumps({k: m[k] for k in ("match", "seed", "map", "frames", "dead", "place", "xp", "standings", "units")}))
'
}

mkdir "$work/data"
"$throngs" --headless --autoplay --seed 7 --data-dir "$work/data" --record "$work/match.thr" --stats json |
    fields >"$work/played.txt"
"$throngs" --headless --replay "$work/match.thr" --stats json | fields >"$work/replayed.txt"
cat "$work/played.txt"
[ "$(wc -l <"$work/replayed.txt")" -eq 1 ]
diff "$work/played.txt" "$work/replayed.txt"
echo "recording: $(stat -c %s "$work/match.thr") bytes"

# The third match of a run, whose home screen shows the rank the second one gained (the
# rank manager carries it in memory across the reloads), replays to the same statistics.
mkdir "$work/three"
"$throngs" --headless --autoplay --seed 7 --matches 3 --match-seconds 30 --data-dir "$work/three" \
    --record "$work/third.thr" --stats json | fields | sed -n 3p | sed 's/"match": 3/"match": 1/' >"$work/third.txt"
"$throngs" --headless --replay "$work/third.thr" --stats json | fields >"$work/third-replayed.txt"
diff "$work/third.txt" "$work/third-replayed.txt"

# The match is played in the language it was recorded in (the bots' names follow it),
# whatever the replaying machine's is, and on the map the run asked for.
mkdir "$work/chinese"
LC_ALL=zh_CN.UTF-8 "$throngs" --headless --autoplay --seed 4 --match-seconds 5 --map Harbour --data-dir "$work/chinese" \
    --record "$work/chinese.thr" --stats json | fields >"$work/chinese-played.txt"
LC_ALL=C "$throngs" --headless --replay "$work/chinese.thr" --stats json | fields >"$work/chinese-replayed.txt"
diff "$work/chinese-played.txt" "$work/chinese-replayed.txt"

# The units are stepped again by the solver, and as stiffly, as they were recorded with.
for physics in "--physics box2d" "--crowd-stiffness 0.6"; do
    rm -rf "$work/solver" && mkdir "$work/solver"
    # shellcheck disable=SC2086
    "$throngs" --headless --autoplay --seed 5 --match-seconds 10 $physics --data-dir "$work/solver" \
        --record "$work/solver.thr" --stats json | fields >"$work/solver-played.txt"
    "$throngs" --headless --replay "$work/solver.thr" --stats json | fields >"$work/solver-replayed.txt"
    diff "$work/solver-played.txt" "$work/solver-replayed.txt"
done

refused() { # file, expected message, then options
    local file=$1 message=$2
    shift 2
    local status=0
    "$throngs" --headless --replay "$file" --stats json "$@" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -ne 1 ] || ! grep -qF "$message" "$work/err" || [ -s "$work/out" ] ||
        [ "$(wc -l <"$work/err")" -ne 1 ]; then
        echo "status $status for $file, expected 1 and \"$message\" on one line:" >&2
        cat "$work/err" "$work/out" >&2
        exit 1
    fi
}

python3 - "$work" <<'PY'
import struct, sys, zlib
work = sys.argv[1]
good = open(f"{work}/match.thr", "rb").read()
flipped = bytearray(good)
flipped[len(good) // 2] ^= 0x04
open(f"{work}/flipped.thr", "wb").write(flipped)
open(f"{work}/truncated.thr", "wb").write(good[: len(good) - 100])
# The same match, said to be made by another version, sealed with a good checksum.
body = good[14:-4]
length = body[0]
version = b"0.0.0+another"
body = bytes([len(version)]) + version + body[1 + length:]
header = good[:10] + struct.pack("<I", len(body))
open(f"{work}/other-version.thr", "wb").write(header + body + struct.pack("<I", zlib.crc32(header + body)))
PY
cp -r "$2/content" "$work/content"
echo '{"not": "the same"}' >"$work/content/extra.json"

refused "$work/flipped.thr" "flipped.thr: damaged: its checksum does not match"
refused "$work/truncated.thr" "truncated.thr: truncated: "
refused "$work/match.thr" "match.thr: recorded with other content than $work/content holds" --content "$work/content"
refused "$work/other-version.thr" "other-version.thr: recorded by throngs 0.0.0+another; this is throngs "
refused "$work/missing.thr" "missing.thr: no such file"
