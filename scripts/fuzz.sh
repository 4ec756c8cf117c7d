#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the game library instrumented too, in a build tree of
# its own) and runs each for the given seconds (default 60) on its committed corpus, all at once.
# New inputs go to a scratch folder, so the corpus stays as committed; a crash is kept beside the
# targets in the build tree and fails the run.
# Usage: scripts/fuzz.sh [seconds] [target ...]   (BRONTIX_BUILD_ROOT: the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_credits fuzz_player_scan fuzz_bitmap fuzz_media_command fuzz_typed_codes fuzz_replay fuzz_net_message)
build="${BRONTIX_BUILD_ROOT:-build}/fuzz"

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRONTIX_FUZZ=ON -DBRONTIX_TESTS=OFF -DBRONTIX_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target brontix2_fuzzers

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for t in "${targets[@]}"; do
    mkdir -p "$scratch/$t"
    # -timeout: an input that runs this many seconds counts as a hang.
    "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/$t-" "$scratch/$t" "fuzz/corpus/$t" >"$scratch/$t.log" 2>&1 &
    echo $! >"$scratch/$t.pid"
done

failed=0
for t in "${targets[@]}"; do
    if wait "$(cat "$scratch/$t.pid")"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$t.log")
        echo "$t: ${runs:-?} runs in ${seconds} s, no finding"
    else
        echo "$t: FAILED"
        tail -n 60 "$scratch/$t.log"
        failed=1
    fi
done
exit $failed
