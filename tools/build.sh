#!/usr/bin/env bash
# Configures and builds Quarvel into build/; the packages come from
# tools/install-deps.sh, which run.sh and test.sh call first.
#   tools/build.sh [cmake configure options...] [-- build targets...]
# Without targets it builds everything the configuration holds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tools/stage-timer.sh"
options=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--" ]; then
    shift
    targets=("$@")
    break
  fi
  options+=("$1")
  shift
done
stage "configure build/" cmake -S "$here" -B "$here/build" -G Ninja "${options[@]}" >/dev/null
if [ ${#targets[@]} -eq 0 ]; then
  stage "build build/" cmake --build "$here/build"
else
  stage "build build/ (${targets[*]})" cmake --build "$here/build" --target "${targets[@]}"
fi
