#!/usr/bin/env bash
# Builds Quarvel and runs every test: the whole suite in the normal build, the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# each fuzz target for a bounded time (20 s each unless QUARVEL_FUZZ_SECONDS
# says), and the Windows build's suites under Wine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/install-deps.sh" test
"$here/tools/build.sh" -DBUILD_TESTING=ON
ctest --test-dir "$here/build" --output-on-failure -j "$(nproc)"
"$here/tools/sanitize.sh"
"$here/tools/fuzz.sh"
"$here/tools/windows.sh"
