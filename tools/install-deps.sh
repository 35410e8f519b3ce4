#!/usr/bin/env bash
# Installs the Debian packages Quarvel needs, but only those that are missing,
# so a set-up machine starts at once.
#   tools/install-deps.sh run    what building and running the program need
#   tools/install-deps.sh test   all that, and what the tests need (the default)
set -euo pipefail
need=${1:-test}

# Building and running: the compiler and build tools, Qt with its French
# texts, libarchive for skin archives, the layout's face, and Xvfb for a
# machine without a display.
run_packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  libarchive-dev
  fonts-liberation2
  xvfb xauth
)
# Testing: GoogleTest and Google Benchmark; the real program driven under
# Xvfb (xdotool, X11 headers) and through the accessibility bus; the checks a
# Linux package faces; clang for the fuzzers, clang-format for the sources'
# layout; the Windows cross-build,
# GoogleTest's sources for it, and 64-bit Wine to run it (wine64 alone: no
# i386 architecture is needed); the installer tools, and NSIS with unzip for
# the Windows downloads (cpack's installer, the zip unpacked by the tests);
# Qt's Linguist tools, with which the build compiles the window's French and
# the suites check it (the program's build takes the compiled file kept in
# translations/ without them: they bring Designer and about 28 MB more);
# bsdtar, the measure of the archive benchmark and a maker of test archives;
# GNU time, which tells the import benchmark a process's peak memory.
test_packages=(
  libgtest-dev libbenchmark-dev
  qt6-l10n-tools qt6-tools-dev
  x11-utils xdotool libx11-dev libxfixes-dev
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  desktop-file-utils appstream appstream-compose lintian
  dpkg-dev
  clang libclang-rt-14-dev clang-format
  g++-mingw-w64-x86-64 wine64 googletest
  nsis unzip
  libarchive-tools time
)
case $need in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: tools/install-deps.sh [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
install() {
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
# The package lists the machine has are tried first, which spares reading
# them anew (seconds of a newcomer's first minute); when they are missing or
# older than the archive, the install fails before changing anything, and
# runs again on fresh lists.
if ! install 2>/dev/null; then
  "${sudo[@]}" apt-get update
  install
fi
