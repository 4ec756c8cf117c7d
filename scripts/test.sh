#!/usr/bin/env bash
# Installs what is missing, builds Brontix 2 with its tests and runs the whole suite headless:
# no X server (Qt's offscreen platform) and no sound device (SDL's dummy driver); only the
# RealDisplay cases start the program on a private Xvfb of their own. Then the same suite from a
# second build with AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails its
# test (the RealDisplay cases check the real display path there: title, options, players, a
# throw, Quit, about 15 s on two cores), and every fuzz target for a few seconds on its corpus.
# BRONTIX_BUILD_ROOT: the folder of the build trees (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/deps.sh fuzz
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
jobs="$(nproc)"
root="${BRONTIX_BUILD_ROOT:-build}"
# Every benchmark target is built too (not run), so that none can rot.
cmake -S . -B "$root/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRONTIX_BENCH=ON
cmake --build "$root/test" -j"$jobs"
ctest --test-dir "$root/test" --output-on-failure -j"$jobs" --timeout 600

# The sanitizers: the first report ends the program with an error. Leak detection stays on; the
# suppressions cover system libraries only. An allocation too big to make returns null, as it does
# without the sanitizer: SDL_mixer asks for a negative size when converting a WAV of absurd sample
# rate (1 Hz) and relies on that null to give up on the sound. The soak plays its thousand matches
# here too.
cmake -S . -B "$root/asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRONTIX_SANITIZE=ON -DBRONTIX_BENCH=OFF
cmake --build "$root/asan" -j"$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:allocator_may_return_null=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    ctest --test-dir "$root/asan" --output-on-failure -j"$jobs" --timeout 600

# Each fuzz target briefly on its committed corpus: a finding fails the run.
BRONTIX_BUILD_ROOT="$root" scripts/fuzz.sh 10
