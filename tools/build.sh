#!/usr/bin/env bash
# Configures and builds Quarvel into build/ (the preset "default" of
# CMakePresets.json); the packages come from tools/install-deps.sh, which
# run.sh and test.sh call first.
#   tools/build.sh [cmake configure options...] [-- build targets...]
# Without targets it builds everything the configuration holds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# A build preset is found in the working directory's CMakePresets.json.
cd "$here"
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
stage "configure build/" cmake --preset default "${options[@]}" >/dev/null
if [ ${#targets[@]} -eq 0 ]; then
  stage "build build/" cmake --build --preset default
else
  stage "build build/ (${targets[*]})" cmake --build --preset default --target "${targets[@]}"
fi
