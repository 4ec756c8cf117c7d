#!/usr/bin/env bash
# The real program on a private X server of its own: no display at all, the display lost at the
# title and in a battle, Quit while the sound server never answers or a sound thread is stuck in a
# write, a whole visit from the title to a throw and Quit (which, run from the sanitizer build,
# checks the real display path), and the title's Join, the first moment the network module and its
# libraries are loaded, and with that module damaged; the program in a folder whose name is not
# valid UTF-8; and the windows' WM_CLASS naming the desktop entry.
#   real_display_test.sh GAME CASE
# Each case bounds every wait; the ctest entry bounds the whole. Exit 77 (skipped) without Xvfb
# or xdotool.
set -u
game=$1
case=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 77; }
work=$(mktemp -d)
xvfb=""
gamepid=""
cleanup() {
    [ -n "$gamepid" ] && kill -9 "$gamepid" 2>/dev/null
    [ -n "$xvfb" ] && kill -9 "$xvfb" 2>/dev/null
    [ -n "${listener:-}" ] && kill "$listener" 2>/dev/null
    [ -n "${reader:-}" ] && kill "$reader" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# The program records its matches in the user's data folder: here, in the case's own folder.
export XDG_DATA_HOME="$work/data"
fail() { echo "FAIL: $*"; [ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err"; exit 1; }
noReport() {
    if grep -q "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer" "$work/err"; then fail "sanitizer report"; fi
}

# System libraries only: libxkbcommon hands strndup a buffer shorter than the length it names, and
# libdbus keeps what it allocates until exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:suppressions=$(dirname "$0")/../sanitizers/asan.supp"
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The windows are found by their English titles, whatever the locale of the machine running this.
export BRONTIX2_LANGUAGE=en

startX() {
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 "${1:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    # Up to 30 s: on a loaded machine the server may take seconds to come up.
    for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$work/display")"
}
startGame() { "$game" 2>"$work/err" & gamepid=$!; }
# A copy of the program, its media and its modules in the folder $1, for cases that change them.
copyGame() {
    local built
    built=$(dirname "$(realpath "$game")")
    mkdir -p "$1/modules" || fail "no folder $1"
    cp "$game" "$1/" && cp -r "$(dirname "$0")/../../media/." "$1/" &&
        cp "$built/modules/brontix2-network.so" "$1/modules/" || fail "the program could not be copied"
}
# The id of the shown window whose title matches, waiting up to 30 s (the sanitizer build is slow).
window() {
    local id
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] || fail "no window '$1'"
    echo "$id"
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }
typeInto() { xdotool mousemove --window "$1" 10 10; xdotool type --delay 40 "$2"; xdotool key Return; }
# Waits up to $1 s for the game to end; sets status (-1 while it runs) and the time taken in ms.
awaitEnd() {
    local start=$(date +%s%N) limit=$(( $1 * 10 ))
    status=-1
    for _ in $(seq "$limit"); do
        if ! kill -0 "$gamepid" 2>/dev/null; then break; fi
        sleep 0.1
    done
    if kill -0 "$gamepid" 2>/dev/null; then ms=-1; return; fi
    wait "$gamepid"; status=$?
    gamepid=""
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
}
# awaitEnd, then fails unless the game ended within the seconds with the status:
#   endsWith SECONDS STATUS WHAT [PREFIX]   (WHAT: what ended it, as "Exit"; PREFIX starts the message)
endsWith() {
    awaitEnd "$1"
    [ "$ms" -ge 0 ] || fail "${4:-}still running $1 s after $3"
    [ "$status" = "$2" ] || fail "${4:-}status $status after $3, expected $2"
}
# Escape held past the keyboard trap's poll opens the pause dialog. A loaded machine may not run
# the game at all while the key is down, so it is held again until the dialog shows, for up to 30 s
# (Escape under the open dialog only shows it again).
pauseBattle() {
    for _ in $(seq 30); do
        xdotool mousemove --window "$1" 360 200 keydown Escape; sleep 0.3; xdotool keyup Escape
        [ -n "$(timeout 1 xdotool search --sync --onlyvisible --name '^Game Over$' 2>/dev/null)" ] && return
    done
    fail "no pause dialog after holding Escape"
}
toBattle() {
    click "$(window '^Brontix 2 - The Return$')" 286 162 # Start
    click "$(window '^Setup$')" 286 162                   # Next
    typeInto "$(window '^Player 1$')" Ann
    typeInto "$(window '^Player 2$')" Bob
    window '^Ann' >/dev/null
    sleep 2 # the round is built and the turn marker has bobbed
}

case "$case" in
NoDisplay)
    ( unset DISPLAY WAYLAND_DISPLAY; exec "$game" ) 2>"$work/err" & gamepid=$!
    awaitEnd 20
    [ "$status" = 1 ] || fail "status $status, expected 1"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -q "no display to open" "$work/err" || fail "not one clear line"
    ;;
LostDisplayAtTitle|LostDisplayInBattle)
    startX; startGame
    if [ "$case" = LostDisplayAtTitle ]; then window '^Brontix 2 - The Return$' >/dev/null; sleep 1; else toBattle; fi
    kill -9 "$xvfb"; xvfb=""
    endsWith 10 1 "the display went"
    noReport
    ;;
QuitWhileTheSoundServerNeverAnswers)
    command -v python3 >/dev/null || { echo "needs python3"; exit 77; }
    python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8)
held = []
while True:
    c, _ = s.accept(); held.append(c)  # accepted, never answered
' "$work/pulse" & listener=$!
    for _ in $(seq 300); do [ -S "$work/pulse" ] && break; sleep 0.1; done
    [ -S "$work/pulse" ] || fail "the silent sound server did not start"
    startX
    PULSE_SERVER="unix:$work/pulse" SDL_AUDIODRIVER=pulseaudio startGame
    click "$(window '^Brontix 2 - The Return$')" 37 162 # Exit, while the device is still opening
    endsWith 10 0 "Exit"
    noReport
    ;;
QuitWhileTheSoundDeviceIsBlockedInAWrite)
    # SDL's disk driver writing into a FIFO that is open but never read: once the pipe is full the
    # sound thread stays inside its write, holding its stream.
    mkfifo "$work/fifo" || fail "no FIFO"
    sleep 3600 <"$work/fifo" & reader=$!
    startX
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/fifo" startGame
    t=$(window '^Brontix 2 - The Return$')
    sleep 2 # the intro sound has filled the pipe
    click "$t" 37 162 # Exit
    endsWith 10 0 "Exit"
    noReport
    ;;
TitleToAThrowAndQuit)
    startX; startGame
    toBattle
    b=$(window '^Ann')
    click "$b" 445 489; xdotool type --delay 40 45  # Angle
    click "$b" 577 488; xdotool type --delay 40 60  # Velocity
    click "$b" 677 487                             # Throw
    sleep 4 # the flight and whatever it hits
    pauseBattle "$b"
    click "$(window '^Game Over$')" 211 60
    endsWith 20 0 "Quit"
    noReport
    ;;
JoinLoadsNetworkPlayOnlyThen)
    startX; startGame
    t=$(window '^Brontix 2 - The Return$') || fail "no title"
    sleep 1 # past the first frame and what starts after it
    for library in brontix2-network.so libQt6Network libmosquitto libssl; do
        ! grep -q "$library" "/proc/$gamepid/maps" || fail "$library is loaded at the title"
    done
    click "$t" 161 162 # Join
    j=$(window '^Join a network game$') || fail "no join window"
    for library in brontix2-network.so libQt6Network libmosquitto; do
        grep -q "$library" "/proc/$gamepid/maps" || fail "$library is not loaded with the join window"
    done
    click "$j" 115 428 # Cancel
    click "$(window '^Brontix 2 - The Return$')" 37 162 # Exit
    endsWith 20 0 "Exit"
    noReport
    ;;
SmallScreenScalesTheBattle)
    startX 640x480; startGame
    toBattle
    b=$(window '^Ann')
    eval "$(xwininfo -id "$b" | awk '/Absolute upper-left X/{print "x=" $4} /Absolute upper-left Y/{print "y=" $4}
                                     /Width/{print "w=" $2} /Height/{print "h=" $2}')"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 640 ] && [ $((y + h)) -le 480 ] \
        || fail "the battle at $x,$y, $w x $h, is not inside 640 x 480"
    [ "$(grep -c "shown scaled down to fit" "$work/err")" = 1 ] || fail "not one line saying the battle is scaled"
    # The controls where they are drawn: 722 battle pixels across w screen pixels.
    at() { echo $(( $1 * w / 722 )) $(( $2 * w / 722 )); }
    click "$b" $(at 445 489); xdotool type --delay 40 45  # Angle
    click "$b" $(at 577 488); xdotool type --delay 40 60  # Velocity
    click "$b" $(at 677 487)                             # Throw
    window '^Bob' >/dev/null || fail "the throw did not pass the turn"
    for _ in $(seq 30); do # the pause dialog is drawn inside the scaled battle
        xdotool mousemove --window "$b" 300 150 keydown Escape; sleep 0.3; xdotool keyup Escape
        click "$b" $(at 444 276)                         # its Quit
        kill -0 "$gamepid" 2>/dev/null || break
    done
    endsWith 20 0 "Quit"
    noReport
    ;;
JoinWithADamagedNetworkModule)
    # The installed module (stripped) cut short, and with its second half zeroed, as a disk that
    # filled during an update leaves it: the loader would fault mapping either.
    command -v strip >/dev/null || { echo "needs strip"; exit 77; }
    copyGame "$work/game"
    module=$work/game/modules/brontix2-network.so
    strip "$module" || fail "strip"
    size=$(stat -c %s "$module")
    cp "$module" "$work/whole.so"
    startX
    for damage in cut zeroed; do
        head -c $(( size / 2 )) "$work/whole.so" >"$module"
        [ "$damage" = zeroed ] && head -c $(( size - size / 2 )) /dev/zero >>"$module"
        "$work/game/brontix2" 2>"$work/err" & gamepid=$!
        t=$(window '^Brontix 2 - The Return$')
        click "$t" 161 162 # Join
        m=$(window '^Brontix 2$') # the message saying why network play is not available
        kill -0 "$gamepid" 2>/dev/null || fail "$damage: the game ended at Join"
        ! grep -q brontix2-network.so "/proc/$gamepid/maps" || fail "$damage: the damaged module was mapped"
        xdotool mousemove --window "$m" 10 10 key Return; sleep 0.3
        click "$(window '^Brontix 2 - The Return$')" 37 162 # Exit
        endsWith 20 0 "Exit" "$damage: "
        noReport
    done
    ;;
NamesThatAreNotUtf8)
    # The program in a folder whose name is not valid UTF-8 (a Latin-1 "café" and a stray byte):
    # it finds its media and modules there, and plays a replay of such a name from the command line.
    folder=$work/$(printf 'caf\xe9 \xff')
    copyGame "$folder"
    out=$(QT_QPA_PLATFORM=offscreen BRONTIX_PROBE_FIRST_FRAME=1 timeout 60 "$folder/brontix2" 2>/dev/null)
    [ "${out#* }" = "$folder" ] || fail "the program looked for its media in '${out#* }'"
    startX
    game=$folder/brontix2 startGame
    click "$(window '^Brontix 2 - The Return$')" 161 162 # Join: the module in the folder's modules
    click "$(window '^Join a network game$')" 115 428 # Cancel
    toBattle # the characters in the folder's characters
    pauseBattle "$(window '^Ann')"
    click "$(window '^Game Over$')" 211 60
    endsWith 20 0 "Quit"
    replay=$folder/$(printf 'r\xe9play.brontix2-replay')
    cp "$(dirname "$0")/../replay/golden/people-every-type.brontix2-replay" "$replay" || fail "no replay"
    "$game" "$replay" 2>"$work/err" & gamepid=$!
    window '^Anna - ' >/dev/null # its first player's battle
    ! grep -q "^brontix2:" "$work/err" || fail "the replay was refused"
    noReport
    ;;
WindowsBelongToTheirDesktopEntry)
    # Docks group windows with the launcher whose StartupWMClass (or file name) their WM_CLASS names.
    command -v xprop >/dev/null || { echo "needs xprop"; exit 77; }
    entry=$(ls "$(dirname "$0")"/../../packaging/*.desktop)
    id=$(basename "$entry" .desktop)
    [ "$(sed -n 's/^StartupWMClass=//p' "$entry")" = "$id" ] || fail "the desktop entry's StartupWMClass is not $id"
    startX; startGame
    expected="WM_CLASS(STRING) = \"$id\", \"Brontix 2\""
    t=$(window '^Brontix 2 - The Return$')
    class=$(xprop -id "$t" WM_CLASS)
    [ "$class" = "$expected" ] || fail "the title: $class"
    click "$t" 286 162 # Start: the setup window is another top-level window
    class=$(xprop -id "$(window '^Setup$')" WM_CLASS)
    [ "$class" = "$expected" ] || fail "the setup window: $class"
    kill "$gamepid"; awaitEnd 10 # terminated: status 143
    ;;
*) echo "unknown case $case"; exit 2 ;;
esac
echo "$case: status ${status} after ${ms} ms"
exit 0
