#!/usr/bin/env bash
# Installs a built tree into a throwaway prefix and builds its Debian package, then checks that
# both hold the program, its media, the manual page, the desktop entry, the AppStream metadata, the
# replay files' MIME type and the icons, and that the installed and the unpacked program start and
# find their media beside them (through the link in games). Then the reviewers' own checkers:
# lintian on the package (no error, no warning), appstreamcli on the metadata and
# desktop-file-validate on the desktop entry (no finding above pedantic; no network, so the
# screenshot addresses are not fetched), and update-mime-database on the MIME type.
# Usage: scripts/package-check.sh <build dir>
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

id=io.github.brontix2.Brontix2

expect_layout() {
    local root=$1
    for f in usr/games/brontix2 usr/lib/brontix2/brontix2 usr/lib/brontix2/modules/brontix2-network.so usr/lib/brontix2/Credits.txt \
             usr/lib/brontix2/pIndication.bmp usr/lib/brontix2/Explosion-2.au \
             "usr/lib/brontix2/characters/Classic Brontix.bmp" usr/lib/brontix2/sounds/throw.wav \
             usr/lib/brontix2/midi/22.mid usr/share/applications/$id.desktop \
             usr/share/metainfo/$id.metainfo.xml usr/share/mime/packages/$id.xml usr/share/man/man6/brontix2.6.gz \
             usr/share/doc/brontix2/copyright usr/share/doc/brontix2/changelog.Debian.gz; do
        [ -e "$root/$f" ] || { echo "missing from $root: $f"; exit 1; }
    done
    for size in 16 22 24 32 48 64 128 256 512; do
        local icon=usr/share/icons/hicolor/${size}x$size/apps/$id.png
        file -b "$root/$icon" 2>/dev/null | grep -q "^PNG image data, $size x $size," ||
            { echo "missing from $root or of the wrong size: $icon"; exit 1; }
    done
    [ -L "$root/usr/games/brontix2" ] || { echo "usr/games/brontix2 is not a link"; exit 1; }
    # The windows' WM_CLASS names the entry, so that docks group them with their launcher.
    grep -qx "StartupWMClass=$id" "$root/usr/share/applications/$id.desktop" ||
        { echo "the desktop entry has no StartupWMClass=$id"; exit 1; }
    [ ! -e "$root/usr/bin" ] || { echo "a command in usr/bin as well"; exit 1; }
    # Every language of the game: the manual page's short description, the desktop entry's texts
    # and the metadata's summary, each in that language.
    local code
    for code in cs de es fr it nl pl pt_BR ru sv; do
        local page=$root/usr/share/man/$code/man6/brontix2.6.gz
        [ -e "$page" ] || { echo "missing from $root: the manual page in $code"; exit 1; }
        [ "$(zcat "$page" | grep '^brontix2 - ')" != "$(zcat "$root/usr/share/man/man6/brontix2.6.gz" | grep '^brontix2 - ')" ] ||
            { echo "the manual page in $code has the English short description"; exit 1; }
        for key in Name GenericName Comment; do
            grep -q "^$key\[$code\]=" "$root/usr/share/applications/$id.desktop" ||
                { echo "the desktop entry has no $key[$code]"; exit 1; }
        done
        grep -q "<summary xml:lang=\"$code\">" "$root/usr/share/metainfo/$id.metainfo.xml" ||
            { echo "the metadata has no summary in $code"; exit 1; }
    done
}

expect_starts() {
    local root=$1
    local out
    out=$(BRONTIX_PROBE_FIRST_FRAME=1 timeout 60 "$root/usr/games/brontix2")
    local dir=${out#* }
    [ "$(realpath "$dir")" = "$(realpath "$root/usr/lib/brontix2")" ] ||
        { echo "the program looked for its media in '$dir'"; exit 1; }
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr --strip >/dev/null
expect_layout "$work/stage"
expect_starts "$work/stage"

# The package is made from that staged tree, with the build's own package settings: cpack's own
# install would first build the tree's preinstall target, which relinks whatever is out of date
# (a source edited since the build), replacing the test programs under the rest of a running suite.
# The files are the same either way.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -D CPACK_INSTALL_CMAKE_PROJECTS= \
    -D "CPACK_INSTALLED_DIRECTORIES=$work/stage;." >/dev/null)
deb=$(ls "$work"/*.deb)
dpkg-deb --field "$deb" Depends | grep -q libsdl2-mixer || { echo "package depends on no mixer"; exit 1; }
dpkg-deb -x "$deb" "$work/unpacked"
expect_layout "$work/unpacked"
expect_starts "$work/unpacked"

# A sanitizer build is never packaged for others: its program carries the sanitizer runtime
# and none of the hardening, so the reviewers' checkers are for the plain build only.
if grep -q '^BRONTIX_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt"; then
    echo "1 passed, 0 failed"
    exit 0
fi
# The network module loads into the unpacked program (bound at once, as the program loads it): every
# symbol it needs is the program's own or one of the libraries'. (Not preloaded under the sanitizers,
# whose runtime must come first.)
module=$work/unpacked/usr/lib/brontix2/modules/brontix2-network.so
BRONTIX_PROBE_FIRST_FRAME=1 timeout 60 env LD_PRELOAD="$module" "$work/unpacked/usr/games/brontix2" \
    >/dev/null 2>"$work/preload.err" ||
    { echo "the network module does not load into the program:"; cat "$work/preload.err"; exit 1; }
depends=$(dpkg-deb --field "$deb" Depends)
grep -q 'libc6 (>=' <<<"$depends" || { echo "the linked libraries were not looked up"; exit 1; }
# Network play's module links the broker's client library.
grep -qE '(^|, )libmosquitto1( |,|$)' <<<"$depends" || { echo "the package does not depend on libmosquitto1"; exit 1; }
# The libraries the program opens by name are no linker's business: the package must list the
# package of each one itself.
repo=$(realpath "$(dirname "$0")/..")
for soname in $(grep -rhoE 'lib[A-Za-z0-9_+.-]*[.]so[.][0-9]+' "$repo/src/platform" | sort -u); do
    owner=$(dpkg -S "*/$soname" 2>/dev/null | head -1 | cut -d: -f1)
    [ -n "$owner" ] || { echo "no installed package holds $soname"; exit 1; }
    grep -qE "(^|, )$owner( |,|$)" <<<"$depends" ||
        { echo "the package does not depend on $owner, which holds $soname"; exit 1; }
done
# An info tag fails too: each one the package accepts is overridden there, with the reason.
findings=$(lintian --fail-on error,warning,info --display-info "$deb" 2>&1) ||
    { echo "lintian found faults in the package:"; echo "$findings"; exit 1; }
grep -v '^running with root privileges' <<<"$findings" || true
appstreamcli validate --strict --no-net --explain "$work/unpacked/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --strict --no-net "$work/unpacked" >/dev/null
# The newest release in the changelog and in the metadata is the one packaged.
version=$(dpkg-deb --field "$deb" Version)
[ "$(zcat "$work/unpacked/usr/share/doc/brontix2/changelog.Debian.gz" | head -1)" = \
  "brontix2 ($version) unstable; urgency=medium" ] || { echo "the changelog does not start at $version"; exit 1; }
grep -o '<release version="[^"]*"' "$work/unpacked/usr/share/metainfo/$id.metainfo.xml" | head -1 |
    grep -qx "<release version=\"${version%-*}\"" || { echo "the metadata's newest release is not ${version%-*}"; exit 1; }
# Each screenshot address points at a picture of the repository as tagged for this version, of
# the size the metadata states.
shots=$(grep -o '<image type="source" width="[0-9]*" height="[0-9]*">[^<]*' \
        "$work/unpacked/usr/share/metainfo/$id.metainfo.xml") || { echo "no screenshots"; exit 1; }
while read -r width height url; do
    file=${url#*/v${version%-*}/}
    [ "$file" != "$url" ] || { echo "screenshot not of tag v${version%-*}: $url"; exit 1; }
    file -b "$repo/$file" 2>/dev/null | grep -q "^PNG image data, $width x $height," ||
        { echo "screenshot missing or not $width x $height: $file"; exit 1; }
done < <(sed -E 's/.*width="([0-9]+)" height="([0-9]+)">(.*)/\1 \2 \3/' <<<"$shots")
findings=$(desktop-file-validate "$work/unpacked/usr/share/applications/$id.desktop") &&
    [ -z "$findings" ] || { echo "desktop-file-validate: $findings"; exit 1; }
# The MIME type builds into a database (in a copy, as the package's trigger would build it) that maps
# the replay files' name to the type the desktop entry and the metadata name.
# (Its data folder is named as one to search, or it says that applications may not find it.)
mkdir -p "$work/share/mime/packages"
cp "$work/unpacked/usr/share/mime/packages/$id.xml" "$work/share/mime/packages/"
findings=$(XDG_DATA_DIRS="$work/share" update-mime-database "$work/share/mime" 2>&1) && [ -z "$findings" ] ||
    { echo "update-mime-database: $findings"; exit 1; }
mime=application/x-brontix2-replay
grep -qx "50:$mime:\*.brontix2-replay" "$work/share/mime/globs2" || { echo "no glob for $mime"; exit 1; }
grep -qx "MimeType=$mime;" "$work/unpacked/usr/share/applications/$id.desktop" || { echo "the desktop entry opens no $mime"; exit 1; }
grep -q "<mediatype>$mime</mediatype>" "$work/unpacked/usr/share/metainfo/$id.metainfo.xml" ||
    { echo "the metadata provides no $mime"; exit 1; }
echo "1 passed, 0 failed"
