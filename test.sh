#!/usr/bin/env bash
# Checks that the sources are laid out as .clang-format says, then builds
# Quarvel and runs every test: the whole suite in the normal build, the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# each fuzz target for a bounded time (20 s each unless QUARVEL_FUZZ_SECONDS
# says), and the Windows build's suites under Wine. Each stage says how long
# it took, and the end of the run lists them all.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The trees are CMakePresets.json's, whose presets are found in the working directory.
cd "$here"
. "$here/tools/stage-timer.sh"
QUARVEL_STAGE_LOG=$(mktemp "${TMPDIR:-/tmp}/quarvel-stages.XXXXXX")
export QUARVEL_STAGE_LOG
started=$SECONDS
summary() {
  local status=$?
  echo "test.sh: the stages of this run:" >&2
  cat "$QUARVEL_STAGE_LOG" >&2
  printf '%-34s %5d s\n' "all" $((SECONDS - started)) >&2
  rm -f "$QUARVEL_STAGE_LOG"
  exit "$status"
}
trap summary EXIT
stage "packages" "$here/tools/install-deps.sh" test
stage "sources laid out as .clang-format says" "$here/tools/check-format.sh"
"$here/tools/build.sh" -DBUILD_TESTING=ON
stage "tests in build/" ctest --preset default -j "$(nproc)"
"$here/tools/sanitize.sh"
"$here/tools/fuzz.sh"
"$here/tools/windows.sh"
