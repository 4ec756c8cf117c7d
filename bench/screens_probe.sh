#!/usr/bin/env bash
# Measures the CPU of a battle waiting for input when it is reached the way a player reaches it:
# the real program on the X display $DISPLAY, its title, options and player screens driven with
# xdotool (music off), the last player screen closed with an Enter held as long as a person holds it;
# and the program's peak memory at its title and in that battle.
# Usage: bench/screens_probe.sh <program> <seconds>
# Prints "<cpu percent of one core> <peak RSS at the title in KiB> <peak RSS in the battle in KiB>";
# exits non-zero when a screen does not appear.
set -euo pipefail
program=$1
seconds=$2

SDL_AUDIODRIVER=dummy "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# The id of the program's visible window whose title matches a regular expression, once it is
# mapped (at most 10 s).
window() {
    local w
    for _ in $(seq 100); do
        w=$(xdotool search --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    echo "screens_probe: no window \"$1\"" >&2
    return 1
}

# Clicks a point given in the window's client pixels.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# A name typed into the player screen's name box, then Enter held for 150 ms.
player() {
    local w
    w=$(window "^Player $1\$")
    xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w"
    xdotool type --delay 40 "$2"
    xdotool keydown Return
    sleep 0.15
    xdotool keyup Return
    sleep 0.5
}

# The peak resident memory so far, in KiB.
peak() { awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status"; }

title=$(window '^Brontix 2 - The Return$')
sleep 2 # the first frames, the intro sound, the fonts of later windows
title_peak=$(peak)
click "$title" 286 162 # Start
sleep 0.5
setup=$(window '^Setup$')
click "$setup" 268 134 # Music off, as in the battle probe: the figure is the battle's own
sleep 0.3
click "$setup" 286 162 # Next
sleep 0.5
player 1 Ann
player 2 Bob
window '^(Ann|Bob)' >/dev/null # the battle names the player whose turn it is
sleep 2 # the round is built and the battle settles

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(date +%s%N)
c0=$(ticks)
sleep "$seconds"
c1=$(ticks)
t1=$(date +%s%N)
awk -v c="$((c1 - c0))" -v hz="$hz" -v ns="$((t1 - t0))" -v title="$title_peak" -v battle="$(peak)" \
    'BEGIN { printf "%.2f %d %d\n", c / hz / (ns / 1e9) * 100, title, battle }'
