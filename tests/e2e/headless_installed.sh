#!/usr/bin/env bash
# `cmake --install` into a folder of its own: the installed program plays a match from any
# folder on the content installed beside it, and its desktop entry and metadata validate.
set -euo pipefail
throngs=$1
build=$(dirname "$throngs")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
installed=$work/prefix/bin/throngs
share=$work/prefix/share
mkdir "$work/elsewhere" && cd "$work/elsewhere"

"$installed" --headless --autoplay --matches 1 --match-seconds 5 --seed 3 --data-dir "$work/data" --stats json \
    >"$work/stats" || fail "the installed program did not play a match"
grep -q '"place":' "$work/stats" || fail "no statistics line: $(cat "$work/stats")"

# The content read is the installed one: a fault put into it is reported under its path.
"$installed" --check-content | grep -qx "content ok" || fail "the installed content does not check"
echo "{" >"$share/throngs/ranks.json"
"$installed" --check-content >"$work/check" && fail "a broken installed file passed the check"
grep -q "$share/throngs/ranks.json" "$work/check" || fail "the check read other content: $(cat "$work/check")"

desktop-file-validate "$share/applications/throngs.desktop"
grep -qx "Categories=Game;ArcadeGame;" "$share/applications/throngs.desktop" || fail "desktop entry categories"
appstreamcli validate --no-net "$share/metainfo/"*.metainfo.xml >"$work/appstream" ||
    { cat "$work/appstream" >&2; fail "the AppStream metadata does not validate"; }
for size in 16 32 48 64 128 256; do
    [[ -s "$share/icons/hicolor/${size}x${size}/apps/throngs.png" ]] || fail "no ${size}x${size} icon"
done
# The manual page lists every option --help does.
zcat "$share/man/man6/throngs.6.gz" >"$work/page"
for option in $("$installed" --help | grep -o '^  --[a-z-]*'); do
    grep -q "^\.B ${option//-/\\\\-}" "$work/page" || fail "the manual page lacks $option"
done
