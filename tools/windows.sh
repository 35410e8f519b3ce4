#!/usr/bin/env bash
# Cross-builds the plain libraries, quarvel-mix.exe and their suites for
# 64-bit Windows with mingw-w64 into build-windows/, and runs the suites under
# Wine (CTest starts each program through Wine). Packages come from
# tools/install-deps.sh; nothing is installed here.
#
#   tools/windows.sh [CTEST OPTIONS...]   e.g. -R skins_ for the skin suites alone
#
# Wine keeps its own Windows installation, a prefix, in build-windows/wine-prefix,
# so the step neither reads nor changes the user's ~/.wine. Its server and
# services are started here, before anything is built: the first Wine process
# of a prefix starts them, and they keep the standard output and error they
# were started with, so started inside Ninja or CTest they would hold those
# tools' pipes open and hang them. They are stopped on the way out, whatever
# the outcome.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-windows
started=$SECONDS

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
for tool in "$wine" "$wineserver" x86_64-w64-mingw32-g++-posix; do
  if ! command -v "$tool" >/dev/null; then
    echo "windows.sh: $tool is missing; tools/install-deps.sh installs it" >&2
    exit 2
  fi
done

export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=-all
# Names reach Wine from this side as UTF-8.
export LC_ALL=C.UTF-8
# No Mono or Gecko to offer, and no menu entries or file associations written
# into the user's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The suites are console programs: no display is needed, nor used.
unset DISPLAY WAYLAND_DISPLAY

finish() {
  local status=$?
  "$wineserver" -k 2>/dev/null || true
  echo "windows.sh: the Windows build and its suites took $((SECONDS - started)) s" >&2
  exit "$status"
}
trap finish EXIT

# A server left over by a run that was killed would hold the old services.
"$wineserver" -k 2>/dev/null || true
mkdir -p "$WINEPREFIX"
"$wineserver" -p </dev/null >"$build/wineserver.log" 2>&1
if ! "$wine" wineboot --init </dev/null >"$build/wineboot.log" 2>&1; then
  echo "windows.sh: Wine could not set up $WINEPREFIX:" >&2
  cat "$build/wineboot.log" >&2
  exit 1
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
  -DBUILD_TESTING=ON >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
