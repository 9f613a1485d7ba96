#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test: once in a normal build
# and once more under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

# Test files compiled in batches (CORVANE_UNITY) and over precompiled headers: the build is
# what takes the time on two cores, not the tests.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_WERROR=ON -DCORVANE_UNITY=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The sanitizer build makes what its tests run and nothing more: the test binaries with the
# programs they start, and what the install and package tests install (manual pages, changelog).
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON -DCORVANE_BENCH=OFF \
  -DCORVANE_WERROR=ON -DCORVANE_UNITY=ON >/dev/null
ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan -j "$jobs" --target corvane_core_tests corvane_host_tests corvane_net_tests \
  corvane_ui_tests corvane_e2e_tests corvane corvane-cli corvane-host corvane_man corvane_doc
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
