#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quarvel need,
# but only those that are missing, so a set-up machine starts at once.
set -euo pipefail

packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  libgtest-dev libbenchmark-dev
  fonts-liberation2
  xvfb x11-utils xdotool libx11-dev libxfixes-dev
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  desktop-file-utils appstream appstream-compose lintian
  dpkg-dev
  clang libclang-rt-14-dev
  # The Windows cross-build, GoogleTest's sources for it, and 64-bit Wine to run
  # it (wine64 alone: no i386 architecture is needed).
  g++-mingw-w64-x86-64 wine64 googletest
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
