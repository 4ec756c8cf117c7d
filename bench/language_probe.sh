#!/usr/bin/env bash
# Measures what a translation costs at start: for English and each language given, the time from
# start to the title's first frame (median of runs) and the program's peak memory at the title,
# the real program on the X display $DISPLAY, the language chosen by BRONTIX2_LANGUAGE.
# Usage: bench/language_probe.sh <program> <runs> <language>...
# Prints one line per language: "<code> <start-up ms> <peak RSS at the title in KiB>", English first.
set -euo pipefail
program=$1
runs=$2
shift 2

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The peak resident memory of one run at its title, 2 s after the title's window is mapped.
title_peak() {
    BRONTIX2_LANGUAGE=$1 SDL_AUDIODRIVER=dummy "$program" >/dev/null 2>&1 &
    local pid=$! w=
    for _ in $(seq 100); do
        w=$(xdotool search --onlyvisible --pid "$pid" --class io.github.brontix2.Brontix2 2>/dev/null | head -1 || true)
        [ -n "$w" ] && break
        sleep 0.1
    done
    [ -n "$w" ] || { kill "$pid"; echo "language_probe: no window in $1" >&2; return 1; }
    sleep 2
    awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

declare -A times peaks
# The languages take turns run by run, so that a drift in the machine's load falls on each alike.
for _ in $(seq "$runs"); do
    for code in en "$@"; do
        t0=$(date +%s%N)
        read -r t1 _ < <(BRONTIX2_LANGUAGE=$code BRONTIX_PROBE_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy "$program")
        times[$code]+="$(( (t1 - t0) / 1000 )) "
    done
done
for _ in 1 2 3; do
    for code in en "$@"; do peaks[$code]+="$(title_peak "$code") "; done
done
for code in en "$@"; do
    startup=$(printf '%s\n' ${times[$code]} | median)
    peak=$(printf '%s\n' ${peaks[$code]} | median)
    awk -v c="$code" -v t="$startup" -v p="$peak" 'BEGIN { printf "%s %.1f %d\n", c, t / 1000, p }'
done
