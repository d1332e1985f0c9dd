#!/usr/bin/env bash
# Files a run is pointed at that are not what they claim: a --record or --screenshot target
# that is a pipe, a device or a link is refused (exit 1) and left as it was; a recording
# that names a map the catalogue lacks is refused with one line and exit 1; a frame past the
# watchdog's bound ends the run with one line and exit 3.
set -euo pipefail
throngs=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg-data"

refused() { # expected message, then arguments
    local message=$1
    shift
    local status=0
    "$throngs" "$@" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -ne 1 ] || ! grep -qF -- "$message" "$work/err" || [ "$(wc -l <"$work/err")" -ne 1 ]; then
        echo "status $status for $*, expected 1 and \"$message\" on one line:" >&2
        cat "$work/err" "$work/out" >&2
        exit 1
    fi
}

mkfifo "$work/pipe"
echo kept >"$work/target"
ln -s "$work/target" "$work/link"
for target in "$work/pipe" "$work/link" /dev/null; do
    refused "--record: $target exists and is not a regular file" \
        --headless --autoplay --seed 1 --frames 10 --data-dir "$work/data" --record "$target"
    refused "--screenshot: $target exists and is not a regular file" \
        --seed 1 --data-dir "$work/data" --screenshot "1:$target" --quit-after 2
done
[ -p "$work/pipe" ] && [ -L "$work/link" ] && [ "$(cat "$work/target")" = kept ] && [ -c /dev/null ]

# The same recording, said to be played on a map no catalogue lists, sealed with a good
# checksum.
"$throngs" --headless --autoplay --seed 2 --match-seconds 3 --data-dir "$work/data" --record "$work/match.thr" \
    >/dev/null
python3 - "$work" <<'PY'
import struct, sys, zlib
work = sys.argv[1]
good = open(f"{work}/match.thr", "rb").read()
body = good[14:-4]
at = 1 + body[0] + 8 + 4  # the version, the content digest, the seed
while body[at] & 0x80:  # the match length
    at += 1
at += 2  # its last byte and the "complete" switch
name = b"Atlantis"
body = body[:at] + bytes([len(name)]) + name + body[at + 1 + body[at]:]
header = good[:10] + struct.pack("<I", len(body))
open(f"{work}/atlantis.thr", "wb").write(header + body + struct.pack("<I", zlib.crc32(header + body)))
PY
refused "atlantis.thr: no map \"Atlantis\" in maps.json" --headless --replay "$work/atlantis.thr"

# A frame that takes longer than the watchdog's bound ends the run: one line, exit 3.
status=0
"$throngs" --headless --autoplay --seed 3 --data-dir "$work/data" --watchdog 0.001 >/dev/null 2>"$work/err" ||
    status=$?
[ "$status" -eq 3 ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
    grep -qE '^throngs: watchdog: frame [0-9]+ of match 1 \(seed 3\) has run [0-9.]+ s, longer than 0.001 s, in ' "$work/err" ||
    { echo "watchdog: status $status" >&2; cat "$work/err" >&2; exit 1; }
