#!/usr/bin/env bash
# Cross-builds Quarvel.exe, quarvel-mix.exe and their suites for 64-bit
# Windows with mingw-w64 into build-windows/, with Qt for Windows from
# tools/qt-for-windows.sh and libarchive from tools/libarchive-for-windows.sh
# (each built once per machine into the user's cache), and
# runs the suites under Wine (CTest starts each program through Wine). Then
# it starts the real Quarvel.exe under Wine on a private X server, driven
# from outside by tests/x11/windows_program_test.cpp, windows_places_test.cpp
# and windows_scaled_display_test.cpp of the Linux build in build/ (built
# here when missing). Last, cpack makes the two downloads, the
# portable zip and the installer, and the Linux suites tests/x11/windows_*
# check them, install the setup into a new Wine prefix
# (build-windows/install-prefix) and uninstall it, and run the zip's programs.
# Packages come from tools/install-deps.sh; nothing is installed here.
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
# Build presets are found in the working directory's CMakePresets.json: the
# preset "windows" names the toolchain file and the build's options.
cd "$here"
. "$here/tools/stage-timer.sh"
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
# The suites are console programs or run on Qt's offscreen platform: no
# display is needed, nor used.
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
# The desktop process, which the first program that asks for a window starts
# otherwise, and which would then hold that suite's pipes until CTest's time
# limit.
"$wine" explorer.exe /desktop </dev/null >"$build/desktop.log" 2>&1 &

stage "Qt for Windows" "$here/tools/qt-for-windows.sh" >"$build/qt-kit.txt"
qt_kit=$(cat "$build/qt-kit.txt")
stage "libarchive for Windows" "$here/tools/libarchive-for-windows.sh" >"$build/libarchive-kit.txt"
libarchive_kit=$(cat "$build/libarchive-kit.txt")
stage "configure build-windows/" cmake --preset windows -DQUARVEL_QT_KIT="$qt_kit" \
  -DQUARVEL_LIBARCHIVE_KIT="$libarchive_kit" >/dev/null
stage "build build-windows/" cmake --build --preset windows
stage "tests under Wine" ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"

# The real program: its windows go to the suite's own X server, so the Wine
# server and its desktop are started anew by the program, on that server.
"$wineserver" -k 2>/dev/null || true
if [ ! -f "$here/build/CMakeCache.txt" ]; then
  cmake --preset default -DBUILD_TESTING=ON >/dev/null
fi
stage "build build/ (the Windows suites)" cmake --build --preset default --target x11_windows_program_test x11_windows_places_test \
  x11_windows_scaled_display_test x11_windows_downloads_test x11_windows_portable_test x11_windows_installer_test
QUARVEL_WINDOWS_EXE=$build/Quarvel.exe QUARVEL_WINDOWS_SKINS=$build/Skins QUARVEL_WINE=$wine \
QUARVEL_WINESERVER=$wineserver QUARVEL_WINDOWS_INSTALLED_EXE=$build/installed/Quarvel.exe \
  stage "Quarvel.exe under Wine" ctest --test-dir "$here/build" --output-on-failure \
    -R '^x11_windows_(program|places|scaled_display)_test$'

# The downloads, and the suites that try them as a Windows user gets them.
stage "cpack" bash -c 'cd "$1" && cpack >cpack.log 2>&1' cpack "$build" || { cat "$build/cpack.log" >&2; exit 1; }
version=$(sed -nE 's/^set\(CPACK_PACKAGE_VERSION "([^"]*)"\)$/\1/p' "$build/CPackConfig.cmake")
zip=$build/Quarvel-$version-windows-x64.zip
setup=$build/Quarvel-$version-windows-x64-setup.exe
echo "windows.sh: cpack made $(basename "$zip") ($(du -k "$zip" | cut -f1) KB) and $(basename "$setup")" \
  "($(du -k "$setup" | cut -f1) KB)" >&2
rm -rf "$build/install-prefix"
QUARVEL_WINDOWS_ZIP=$zip QUARVEL_WINDOWS_SETUP=$setup QUARVEL_WINDOWS_INSTALLED_EXE=$build/installed/Quarvel.exe \
QUARVEL_WINDOWS_FRESH_PREFIX=$build/install-prefix QUARVEL_WINE=$wine QUARVEL_WINESERVER=$wineserver \
  stage "downloads under Wine" ctest --test-dir "$here/build" --output-on-failure \
    -R '^x11_windows_(downloads|portable|installer)_test$'
