#!/usr/bin/env bash
# Measures what a newcomer waits for, on a fresh clone of a revision of this
# repository: the time from ./run.sh to the window shown, then each stage of
# ./test.sh. Every figure is also given in processor-seconds (user + system,
# of all the processes of the stage), which a busy machine changes much less
# than the wall-clock time. The machine's load is printed before and after.
#
#   tools/measure-setup.sh [--rev REV] [--window-only] [--without-kit]
#
#   --rev REV      the revision to clone (default HEAD): an older one gives
#                  the figures before a change, with the same stages
#   --window-only  stop after the window
#   --without-kit  build Qt for Windows as a fresh machine does, in a cache
#                  of the run's own, instead of the machine's kit
#
# The packages must be installed (tools/install-deps.sh test); the clone and
# its build trees are removed at the end. Nothing here is a test: no figure
# fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
rev=HEAD
window_only=no
without_kit=no
while [ $# -gt 0 ]; do
  case $1 in
    --rev) rev=$2; shift 2 ;;
    --window-only) window_only=yes; shift ;;
    --without-kit) without_kit=yes; shift ;;
    *) echo "usage: tools/measure-setup.sh [--rev REV] [--window-only] [--without-kit]" >&2; exit 2 ;;
  esac
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quarvel-measure.XXXXXX")
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# One stage: its wall-clock seconds and the processor-seconds of all its
# processes, as GNU time counts them for the children it waited for.
measure() {
  local name=$1
  shift
  local times=$scratch/times
  local status=0
  /usr/bin/time -f '%e %U %S' -o "$times" "$@" >>"$scratch/output.log" 2>&1 || status=$?
  awk -v name="$name" -v status="$status" '{
    printf "%-40s %8.0f s %8.0f cpu-s%s\n", name, $1, $2 + $3, status == 0 ? "" : "  (failed, exit " status ")"
  }' <(tail -n 1 "$times")
  return 0
}

echo "revision $(git -C "$here" rev-parse --short "$rev"), $(nproc) cores; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
git clone -q --no-local "$here" "$scratch/clone"
git -C "$scratch/clone" checkout -q "$rev"
clone=$scratch/clone

# ./run.sh to the window shown, on a private X server: run.sh starts the
# program, which is given up once its window is mapped.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
window_shown() {
  DISPLAY=$display "$clone/run.sh" &
  local run=$!
  DISPLAY=$display timeout 900 xdotool search --sync --onlyvisible --name '^Korvex Skins Mixer$' >/dev/null
  pkill -f "$clone/build/quarvel" || true
  wait "$run" 2>/dev/null || true
}
export -f window_shown
export clone display
measure "clone to window (run.sh)" bash -c window_shown
[ $window_only = yes ] && exit 0

# ./test.sh, stage by stage, as it runs them.
if [ $without_kit = yes ]; then
  export XDG_CACHE_HOME=$scratch/cache
fi
measure "test: build build/" "$clone/tools/build.sh" -DBUILD_TESTING=ON
measure "test: tests in build/" ctest --test-dir "$clone/build" -j "$(nproc)"
measure "test: build-asan/ built and tested" "$clone/tools/sanitize.sh"
measure "test: fuzz targets built and run" "$clone/tools/fuzz.sh"
measure "test: Windows build and its suites" "$clone/tools/windows.sh"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg); the stages' output: none kept (the clone is removed)"
