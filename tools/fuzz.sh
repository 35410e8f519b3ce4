#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each one for a
# bounded time on a copy of its seed corpus, so the repository is never
# written. Packages come from tools/install-deps.sh; nothing is installed here.
#
#   tools/fuzz.sh [SECONDS]     seconds per target (default 20, or
#                               $QUARVEL_FUZZ_SECONDS when no argument)
#
# Exits non-zero when the build fails or any target finds a failing input;
# the input and the target's log are kept under build-fuzz/findings/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# A build preset is found in the working directory's CMakePresets.json.
cd "$here"
. "$here/tools/stage-timer.sh"
seconds=${1:-${QUARVEL_FUZZ_SECONDS:-20}}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: seconds per target must be a positive whole number, not '$seconds'" >&2
  exit 2
fi

targets=(merge_msk_fuzz profile_fuzz catalogue_fuzz archive_reader_fuzz import_fuzz)
build=$here/build-fuzz
findings=$build/findings

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing; tools/install-deps.sh installs it" >&2
  exit 2
fi
stage "configure build-fuzz/" cmake --preset fuzz >/dev/null
stage "build build-fuzz/" cmake --build --preset fuzz --target "${targets[@]}"

# The targets write many small files: memory-backed storage when there is some.
scratch_base=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_base=/dev/shm
scratch=$(mktemp -d "$scratch_base/quarvel-fuzz-run.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Each target in turn, for its time; the status says whether any failed.
fuzz_each_target() {
  local failed=0 target work log status runs inputs finding
  local options
  for target in "${targets[@]}"; do
    work=$scratch/$target
    mkdir -p "$work/tmp" "$findings/$target"
    cp -R "$here/fuzz/corpus/$target" "$work/corpus"
    log=$findings/$target/log.txt
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
             -artifact_prefix="$findings/$target/" -print_final_stats=1)
    [ -f "$here/fuzz/$target.dict" ] && options+=(-dict="$here/fuzz/$target.dict")

    status=0
    TMPDIR=$work/tmp "$build/fuzz/$target" "${options[@]}" "$work/corpus" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$log" | tail -n 1)
    inputs=$(find "$work/corpus" -type f | wc -l)
    if [ "$status" -eq 0 ]; then
      printf '%-20s ok      %s, corpus %s inputs\n' "$target" "${runs:-? runs}" "$inputs"
    else
      failed=1
      finding=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
      printf '%-20s FAILED  exit %s; input %s; log %s\n' "$target" "$status" "${finding:-none}" "$log"
    fi
  done
  return "$failed"
}
stage "fuzzing, ${seconds} s a target" fuzz_each_target
