#!/usr/bin/env bash
# Installs a built tree into a throwaway prefix and builds its Debian package, then checks that
# both hold the program, its media, the desktop entry and the icon, and that the installed and the
# unpacked program start and find their media beside them (through the link in bin).
# Usage: scripts/package-check.sh <build dir>
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

expect_layout() {
    local root=$1
    for f in usr/bin/brontix2 usr/lib/brontix2/brontix2 usr/lib/brontix2/Credits.txt \
             usr/lib/brontix2/pIndication.bmp usr/lib/brontix2/Explosion-2.au \
             "usr/lib/brontix2/characters/Classic Brontix.bmp" usr/lib/brontix2/sounds/throw.wav \
             usr/lib/brontix2/midi/22.mid usr/share/applications/brontix2.desktop \
             usr/share/icons/hicolor/48x48/apps/brontix2.png; do
        [ -e "$root/$f" ] || { echo "missing from $root: $f"; exit 1; }
    done
    [ -L "$root/usr/bin/brontix2" ] || { echo "usr/bin/brontix2 is not a link"; exit 1; }
}

expect_starts() {
    local root=$1
    local out
    out=$(BRONTIX_PROBE_FIRST_FRAME=1 timeout 60 "$root/usr/bin/brontix2")
    local dir=${out#* }
    [ "$(realpath "$dir")" = "$(realpath "$root/usr/lib/brontix2")" ] ||
        { echo "the program looked for its media in '$dir'"; exit 1; }
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
expect_layout "$work/stage"
expect_starts "$work/stage"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$work"/*.deb)
dpkg-deb --field "$deb" Depends | grep -q libsdl2-mixer || { echo "package depends on no mixer"; exit 1; }
dpkg-deb -x "$deb" "$work/unpacked"
expect_layout "$work/unpacked"
expect_starts "$work/unpacked"
echo "1 passed, 0 failed"
