#!/usr/bin/env bash
# Replays opened through the desktop entry, as a file manager opens them: GLib's launcher expands
# the entry's Exec line with a file whose name is not valid UTF-8. A good replay plays in the
# battle window; a damaged one says why in a message box that carries the game's icon.
#   desktop_entry_test.sh GAME
# On a private X server; exit 77 (skipped) without Xvfb, xdotool, xprop or gio.
set -u
game=$1
for t in Xvfb xdotool xprop gio; do command -v "$t" >/dev/null || { echo "needs $t"; exit 77; }; done
work=$(mktemp -d)
xvfb=""
started=()
cleanup() {
    for p in "${started[@]}"; do kill -9 "$p" 2>/dev/null; done
    [ -n "$xvfb" ] && kill -9 "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err"; exit 1; }

# System libraries only: libxkbcommon hands strndup a buffer shorter than the length it names, and
# libdbus keeps what it allocates until exit (the sanitizer build's suppressions).
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:suppressions=$(dirname "$0")/../sanitizers/asan.supp"
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data" DBUS_SESSION_BUS_ADDRESS=disabled:
# The entry runs "brontix2" from the PATH.
mkdir -p "$work/bin" && ln -s "$(realpath "$game")" "$work/bin/brontix2" || fail "no bin folder"
export PATH="$work/bin:$PATH"
entry=$(ls "$(dirname "$0")"/../../packaging/*.desktop)
grep -q '^Exec=brontix2 %f$' "$entry" || fail "the entry's Exec line is not 'brontix2 %f'"

exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"

# Opens $1 through the entry and waits up to 30 s for a window titled as $2: its id in w. (The game
# keeps gio's standard output; a command substitution would wait for it to end.)
open() {
    gio launch "$entry" "$1" >/dev/null 2>"$work/err" || fail "gio launch failed"
    w=$(timeout 30 xdotool search --sync --onlyvisible --name "$2" 2>/dev/null | head -1)
    [ -n "$w" ] || fail "no window '$2' for $(printf %q "$1")"
    local pid
    pid=$(xdotool getwindowpid "$w" 2>/dev/null)
    [ -n "$pid" ] && started+=("$pid")
}
# Ends the game that showed window $1 and waits up to 10 s for it to go.
close() {
    local pid
    pid=$(xdotool getwindowpid "$1") || fail "no pid for window $1"
    kill "$pid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    fail "the game did not end"
}

good=$work/$(printf 'r\xe9play \xff.brontix2-replay')
cp "$(dirname "$0")/golden/people-every-type.brontix2-replay" "$good" || fail "no replay"
open "$good" ' - Replay '
grep -q "^brontix2:" "$work/err" && fail "the replay was refused"
close "$w"

bad=$work/$(printf 'd\xe9g\xe2t\xe9.brontix2-replay')
printf 'not a replay\n' >"$bad"
open "$bad" '^Brontix 2$'
[ "$(xprop -id "$w" WM_NAME)" = 'WM_NAME(STRING) = "Brontix 2"' ] || fail "the box: $(xprop -id "$w" WM_NAME)"
xprop -id "$w" _NET_WM_ICON | grep -q "Icon (" || fail "the message box has no icon"
grep -qx "brontix2: This file is not a Brontix 2 replay." "$work/err" || fail "not the reason on stderr"
close "$w"
echo "both replays opened through the desktop entry"
exit 0
