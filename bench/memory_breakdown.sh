#!/usr/bin/env bash
# Where the resident memory of a running probe goes: its mappings summed by who brought them in.
# The program's own libraries, the closure of SDL2 (what loading it maps), what libsndfile adds,
# what SDL2_mixer adds on top (its synthesizer and decoders), other files, and anonymous memory.
# Usage: bench/memory_breakdown.sh <probe> <title|battle|battle-music> [settle seconds]
# Runs on the display in DISPLAY (start an Xvfb first); prints KiB per group and its largest members.
set -euo pipefail
probe=$1
mode=$2
settle=${3:-4}
smaps=$(mktemp)
trap 'rm -f "$smaps"' EXIT
"$probe" "$mode" $((settle + 2)) >/dev/null 2>&1 &
pid=$!
sleep "$settle"
cp "/proc/$pid/smaps" "$smaps"
peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
wait "$pid"
echo "peak RSS ${peak} KiB; resident now:"
python3 - "$smaps" "$probe" <<'PY'
import collections, os, re, subprocess, sys

def closure(path):
    out = subprocess.run(["ldd", path], capture_output=True, text=True).stdout
    found = {os.path.realpath(path)}
    for line in out.splitlines():
        m = re.search(r"=> (\S+)", line)
        if m:
            found.add(os.path.realpath(m.group(1)))
    return found

def library(soname):
    # The path the dynamic loader would open for soname, from its cache.
    out = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True).stdout
    for line in out.splitlines():
        fields = line.split()
        if fields and fields[0] == soname and "x86-64" in line:
            return fields[-1]
    return soname

program = closure(sys.argv[2])
sdl = closure(library("libSDL2-2.0.so.0")) - program
sndfile = closure(library("libsndfile.so.1")) - program - sdl
mixer = closure(library("libSDL2_mixer-2.0.so.0")) - program - sdl - sndfile
groups = [("linked by the program", program), ("SDL2 and what it needs", sdl),
          ("libsndfile and its codecs", sndfile), ("SDL2_mixer and what it adds", mixer)]

rss = collections.Counter()
name = None
for line in open(sys.argv[1]):
    m = re.match(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$", line)
    if m:
        name = m.group(1) or "[anon]"
    elif line.startswith("Rss:"):
        rss[name] += int(line.split()[1])

totals = collections.Counter()
members = collections.defaultdict(list)
for path, kib in rss.items():
    real = os.path.realpath(path) if path.startswith("/") else path
    group = next((g for g, libs in groups if real in libs), None)
    if group is None:
        group = "anonymous (heap, stacks, buffers)" if path.startswith("[") else "other files"
    totals[group] += kib
    members[group].append((kib, os.path.basename(path)))
for group, kib in totals.most_common():
    top = ", ".join(f"{n} {k}" for k, n in sorted(members[group], reverse=True)[:8])
    print(f"{kib:7d} KiB  {group}: {top}")
print(f"{sum(rss.values()):7d} KiB  in all")
PY
