#!/usr/bin/env bash
# Makes Qt for 64-bit Windows, once per machine: a static Qt cross-built with
# mingw-w64 from Debian's own qt6-base source (the version of the host's Qt,
# whose tools the cross build uses), installed into the user's cache, where
# every later run and every clone on the machine finds it.
#
#   tools/qt-for-windows.sh           prints the kit's folder, building it first if it is missing
#   tools/qt-for-windows.sh --rebuild builds it again even if it is there
#
# CMAKE_BUILD_PARALLEL_LEVEL, when set, holds the build to that many jobs
# (all the processors otherwise).
#
# The source comes from apt-get source, whose signature and hash checks are
# apt's own. apt is given a configuration of its own (lists, cache and a
# deb-src list under a scratch folder), made from the archive addresses of
# the machine's own apt sources at run time, so the system's apt
# configuration is neither read for sources nor changed.
#
# The kit is built and installed under a temporary name and renamed into
# place only when whole, so a failed or interrupted build leaves nothing that
# a later run would take for a kit. Its name holds the Qt version and a hash
# of the options below: change an option and a new kit is built beside the
# old one.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tools/apt-sources.sh"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quarvel
rebuild=no
[ "${1:-}" = --rebuild ] && rebuild=yes

triplet=x86_64-w64-mingw32
# The host's Qt: its tools (moc, rcc, uic...) build the Windows Qt, and they
# must be of the same version.
qt_source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$qt_source_version" ]; then
  echo "qt-for-windows.sh: qt6-base-dev is missing; tools/install-deps.sh installs it" >&2
  exit 2
fi
qt_version=${qt_source_version%%+*}
qt_version=${qt_version%%-*}

# What is built, and why each option is there.
configure_options=(
  -xplatform win32-g++ -device-option CROSS_COMPILE=$triplet-
  -qt-host-path /usr                 # the host's Qt tools, of the same version
  -static -release                   # one self-contained .exe per program
  -nomake examples -nomake tests     # only the libraries
  -no-opengl                         # the window paints with the raster engine
  -no-dbus -no-icu -no-zstd          # Linux or optional services a Windows window does not use
  -no-pkg-config                     # keeps the host's and mingw's shared libraries out...
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype -qt-doubleconversion # ...by building Qt's own copies in
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent # modules the program never links
  -no-feature-tabletevent            # Debian's source has no wintab headers
  # What the programs and suites never use, so not built: XML, PDF,
  # Markdown and ODF writing, Vulkan, animated pictures, the tray icon, the
  # undo framework, and the widgets and dialogs the window does not have.
  # The window's own stay on: the file dialog with its file model and
  # completer (importing skins, sharing one as an archive), the progress
  # dialog and bar (a long import), the menus, context menu, actions and
  # input dialog (a list's menu, renaming). The input dialog also because the
  # Windows Vista style uses it without a feature check; and Direct2D, which
  # brings the DirectWrite font engine that the windows platform draws text
  # with on a scaled display (and its font database, which that platform
  # links without a check).
  -no-feature-xml -no-feature-pdf -no-feature-vulkan
  -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
  -no-feature-movie -no-feature-systemtrayicon
  -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-undoview
  -no-feature-mdiarea -no-feature-dockwidget -no-feature-calendarwidget -no-feature-datetimeedit
  -no-feature-dial -no-feature-lcdnumber -no-feature-splashscreen -no-feature-wizard
  -no-feature-syntaxhighlighter -no-feature-keysequenceedit -no-feature-fontcombobox -no-feature-textbrowser
  -no-feature-fontdialog -no-feature-colordialog
  -no-feature-errormessage
)
cmake_options=(
  -G Ninja
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake # Debian's multiarch place of the host's Qt packages
  -DFEATURE_androiddeployqt=OFF      # a Debian patch turns it on; it is not built for Windows
)
toolchain_lines=(
  "set(CMAKE_SYSTEM_NAME Windows)"
  "set(CMAKE_SYSTEM_PROCESSOR x86_64)"
  "set(CMAKE_C_COMPILER $triplet-gcc-posix)"
  "set(CMAKE_CXX_COMPILER $triplet-g++-posix)"
  "set(CMAKE_RC_COMPILER $triplet-windres)"
  "set(CMAKE_FIND_ROOT_PATH /usr/$triplet)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)"
)
options_hash=$(printf '%s\n' "$qt_source_version" "${configure_options[@]}" "${cmake_options[@]}" \
  "${toolchain_lines[@]}" "$($triplet-g++-posix -dumpfullversion 2>/dev/null || echo none)" \
  | sha256sum | cut -c1-12)
kit=$cache/qt-$qt_version-windows-x64-static-$options_hash

if [ -f "$kit/lib/cmake/Qt6/Qt6Config.cmake" ] && [ $rebuild = no ]; then
  echo "$kit"
  exit 0
fi

for tool in $triplet-g++-posix dpkg-source ninja cmake; do
  if ! command -v "$tool" >/dev/null; then
    echo "qt-for-windows.sh: $tool is missing; tools/install-deps.sh installs it" >&2
    exit 2
  fi
done

mkdir -p "$cache"
# One build at a time on the machine: a second run waits, then finds the kit.
exec 9>"$cache/qt-for-windows.lock"
if ! flock -n 9; then
  echo "qt-for-windows.sh: another run is building Qt for Windows; waiting for it" >&2
  flock 9
fi
if [ -f "$kit/lib/cmake/Qt6/Qt6Config.cmake" ] && [ $rebuild = no ]; then
  echo "$kit"
  exit 0
fi

# What a killed build left (its scratch tree, a half-installed kit) goes:
# holding the lock, no other build is using it.
rm -rf "$cache"/qt-build.* "$cache"/*.partial-*
work=$(mktemp -d "$cache/qt-build.XXXXXX")
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
started=$SECONDS
log=$work/build.log
echo "qt-for-windows.sh: building Qt $qt_version for Windows into $kit (about 20 to 40 minutes, once per machine)" >&2

apt_for_sources "$work" "$log" || exit 1
mkdir -p "$work/source"
if ! (cd "$work/source" && apt-get "${apt_options[@]}" source --only-source "qt6-base=$qt_source_version") >>"$log" 2>&1; then
  echo "qt-for-windows.sh: apt could not get the source of qt6-base $qt_source_version:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi
source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

printf '%s\n' "${toolchain_lines[@]}" >"$work/toolchain.cmake"
partial=$kit.partial-$$
rm -rf "$partial"
mkdir -p "$work/build"
if ! (cd "$work/build" && "$source_dir/configure" -prefix "$partial" "${configure_options[@]}" -- \
      "${cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake") >>"$log" 2>&1 ||
   ! cmake --build "$work/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >>"$log" 2>&1 ||
   ! cmake --install "$work/build" >>"$log" 2>&1; then
  echo "qt-for-windows.sh: the Qt build failed; the end of its log:" >&2
  tail -n 40 "$log" >&2
  rm -rf "$partial"
  exit 1
fi
rm -rf "$kit"
mv "$partial" "$kit"
echo "qt-for-windows.sh: Qt for Windows built in $((SECONDS - started)) s" >&2
echo "$kit"
