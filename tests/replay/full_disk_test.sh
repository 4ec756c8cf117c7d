#!/usr/bin/env bash
# The replay writer on a full disk: a 16 KB filesystem of the test's own, mounted in a user and
# mount namespace that ends with the test (no root, nothing left mounted).
#   full_disk_test.sh REPLAY_TESTS
# Exit 77 (skipped) where the system allows no such namespace.
set -u
tests=$1
disk=$(mktemp -d)
trap 'rmdir "$disk"' EXIT
unshare --user --map-root-user --mount true 2>/dev/null || { echo "needs user namespaces (unshare)"; exit 77; }
unshare --user --map-root-user --mount sh -c '
    mount -t tmpfs -o size=16k brontix2-full-disk "$1" || exit 77
    BRONTIX_SMALL_DISK="$1" exec "$2" --gtest_also_run_disabled_tests --gtest_filter=ReplayWriter.DISABLED_AFullDiskSaysNoSpaceIsLeft
' full-disk "$disk" "$tests"
