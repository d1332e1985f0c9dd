#!/usr/bin/env bash
# Sound in the window under Xvfb. A whole (short) match with SDL's dummy audio driver runs to
# its end with sound on; SDL's disk driver shows that the home screen's music does come out,
# within full scale; a machine without an audio device plays silent with one console line,
# whatever the libraries under SDL would print.
set -euo pipefail
throngs=$1
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 540x960
window() {
    "$throngs" --data-dir "$work" "$@"
}

SDL_AUDIODRIVER=dummy window --autoplay --matches 1 --match-seconds 6 --verbose >"$work/match" 2>&1 ||
    { cat "$work/match" >&2; exit 1; }
grep -q "^sound: dummy at 44100 Hz" "$work/match" || { cat "$work/match" >&2; exit 1; }
grep -q "Game Finished" "$work/match" || { echo "the match did not finish" >&2; exit 1; }

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" window --quit-after 3 2>"$work/disk"
python3 - "$work/out.raw" <<'PY'
import array, math, sys
samples = array.array("f")
samples.frombytes(open(sys.argv[1], "rb").read())
second = samples[-44100:]
rms = math.sqrt(sum(s * s for s in second) / max(1, len(second)))
peak = max((abs(s) for s in samples), default=0)
if len(samples) < 44100 or rms < 0.01 or peak > 1:
    sys.exit(f"music: {len(samples)} samples, rms {rms:.4f} over the last second, peak {peak:.3f}")
PY

# ALSA with a device that does not exist prints lines of its own on standard error.
SDL_AUDIODRIVER=alsa AUDIODEV=nosuchdevice window --quit-after 1.5 2>"$work/err" >/dev/null
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^warning: no audio device (.*): playing without sound$" "$work/err" ||
    { echo "expected one line about the missing device:" >&2; cat "$work/err" >&2; exit 1; }
