#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (leak
# checking on) into build-asan/ and runs the whole test suite there: the
# presets "asan" of CMakePresets.json hold the flags and the sanitizers'
# options. Any report fails the run. Packages come from tools/install-deps.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# Build and test presets are found in the working directory's CMakePresets.json.
cd "$here"
. "$here/tools/stage-timer.sh"

# The build itself runs the picture and sample-skin drawers: their exit-time
# leak report is not a test result, so leaks are checked only in the tests.
export ASAN_OPTIONS=detect_leaks=0
stage "configure build-asan/" cmake --preset asan >/dev/null
stage "build build-asan/" cmake --build --preset asan

# The test preset sets leak checking back on, with the suppressions.
stage "tests in build-asan/" ctest --preset asan -j "$(nproc)"
