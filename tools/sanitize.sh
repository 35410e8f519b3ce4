#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (leak
# checking on) into build-asan/ and runs the whole test suite there. Any report
# fails the run. Packages come from tools/install-deps.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tools/stage-timer.sh"
build=$here/build-asan
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

# The build itself runs the picture and sample-skin drawers: their exit-time
# leak report is not a test result, so leaks are checked only in the tests.
export ASAN_OPTIONS=detect_leaks=0
stage "configure build-asan/" cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DQUARVEL_BENCHMARKS=OFF -DQUARVEL_HEADER_CHECK=OFF \
  -DCMAKE_CXX_FLAGS="$flags -O1" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
stage "build build-asan/" cmake --build "$build"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/tools/lsan.supp:print_suppressions=0
stage "tests in build-asan/" ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
