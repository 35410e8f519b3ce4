#!/usr/bin/env bash
# Makes libarchive and zlib for 64-bit Windows, once per machine: static
# libraries cross-built with mingw-w64 from Debian's own sources (the
# versions of the host's libarchive-dev and zlib1g-dev), installed into the
# user's cache beside Qt for Windows, where every later run and every clone
# on the machine finds them.
#
#   tools/libarchive-for-windows.sh           prints the kit's folder, building it first if it is missing
#   tools/libarchive-for-windows.sh --rebuild builds it again even if it is there
#
# The kit holds include/ (archive.h, archive_entry.h, zlib.h, zconf.h) and
# lib/ (libarchive.a, libz.a): static only, so that the build finds no DLL to
# link by mistake. A program defines LIBARCHIVE_STATIC and links both.
#
# One zlib or two: Qt for Windows is built with its own zlib (-qt-zlib),
# whose functions Qt names z_deflate, z_inflate... (zlib's Z_PREFIX), so
# this plain zlib, named deflate, inflate..., sits beside it in one program
# without a clash; and quarvel-mix, which links no Qt, needs one of its own.
#
# libarchive is built with zlib alone: gzip and deflate are all that the
# program reads and writes. No bzip2, xz, zstd, lz4, OpenSSL or Windows'
# CNG (which only encrypted zips would need, and those are refused), no
# iconv (the reader decodes names itself), no XML (xar), no regular
# expressions (only bsdtar's options use them), no tools, no tests.
#
# Sources come from apt-get source, with apt given a configuration of its
# own, as tools/qt-for-windows.sh does; the build holds the same lock as
# Qt's, so that two builds never share the machine's processors, and is
# installed under a temporary name, renamed into place only when whole. Its
# name holds the versions and a hash of the options below.
#
# CMAKE_BUILD_PARALLEL_LEVEL, when set, holds the build to that many jobs.
set -euo pipefail
. "$(dirname "$0")/apt-sources.sh"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quarvel
rebuild=no
[ "${1:-}" = --rebuild ] && rebuild=yes

triplet=x86_64-w64-mingw32
libarchive_version=$(dpkg-query -W -f='${Version}' libarchive-dev 2>/dev/null || true)
zlib_version=$(dpkg-query -W -f='${Version}' zlib1g-dev 2>/dev/null || true)
if [ -z "$libarchive_version" ] || [ -z "$zlib_version" ]; then
  echo "libarchive-for-windows.sh: libarchive-dev or zlib1g-dev is missing; tools/install-deps.sh installs them" >&2
  exit 2
fi
upstream=${libarchive_version%%-*}

cmake_options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DENABLE_ZLIB=ON
  -DENABLE_MBEDTLS=OFF -DENABLE_NETTLE=OFF -DENABLE_OPENSSL=OFF -DENABLE_CNG=OFF -DENABLE_LIBB2=OFF
  -DENABLE_LZ4=OFF -DENABLE_LZO=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_BZip2=OFF
  -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=OFF -DENABLE_WIN32_XMLLITE=OFF -DENABLE_PCREPOSIX=OFF -DENABLE_LIBGCC=OFF
  -DENABLE_ICONV=OFF -DENABLE_XATTR=OFF -DENABLE_ACL=OFF -DPOSIX_REGEX_LIB=NONE
  -DENABLE_TAR=OFF -DENABLE_CPIO=OFF -DENABLE_CAT=OFF -DENABLE_TEST=OFF -DENABLE_INSTALL=OFF
)
# libarchive's configure runs one program, to ask whether zlib was built
# for WINAPI calls; a cross build cannot run it (and CMake 3.25 crashes on
# the attempt), and the answer is no, as this zlib is built: the
# "emulator" that runs it fails at once, which is that answer.
toolchain_lines=(
  "set(CMAKE_SYSTEM_NAME Windows)"
  "set(CMAKE_CROSSCOMPILING_EMULATOR /bin/false)"
  "set(CMAKE_SYSTEM_PROCESSOR x86_64)"
  "set(CMAKE_C_COMPILER $triplet-gcc-posix)"
  "set(CMAKE_RC_COMPILER $triplet-windres)"
  "set(CMAKE_FIND_ROOT_PATH /usr/$triplet)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)"
)
zlib_cmake_options=(-G Ninja -DCMAKE_BUILD_TYPE=Release)
options_hash=$(printf '%s\n' "$libarchive_version" "$zlib_version" "${cmake_options[@]}" "${toolchain_lines[@]}" \
  "${zlib_cmake_options[@]}" "$($triplet-gcc-posix -dumpfullversion 2>/dev/null || echo none)" | sha256sum | cut -c1-12)
kit=$cache/libarchive-$upstream-windows-x64-static-$options_hash

kit_is_whole() { [ -f "$kit/lib/libarchive.a" ] && [ -f "$kit/lib/libz.a" ] && [ -f "$kit/include/archive.h" ]; }
if kit_is_whole && [ $rebuild = no ]; then
  echo "$kit"
  exit 0
fi

for tool in $triplet-gcc-posix dpkg-source ninja cmake; do
  if ! command -v "$tool" >/dev/null; then
    echo "libarchive-for-windows.sh: $tool is missing; tools/install-deps.sh installs it" >&2
    exit 2
  fi
done

mkdir -p "$cache"
# The lock of Qt for Windows: one build of a kit at a time on the machine.
exec 9>"$cache/qt-for-windows.lock"
if ! flock -n 9; then
  echo "libarchive-for-windows.sh: another kit is being built; waiting for it" >&2
  flock 9
fi
if kit_is_whole && [ $rebuild = no ]; then
  echo "$kit"
  exit 0
fi

rm -rf "$cache"/libarchive-build.* "$cache"/libarchive-*.partial-*
work=$(mktemp -d "$cache/libarchive-build.XXXXXX")
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
started=$SECONDS
log=$work/build.log
echo "libarchive-for-windows.sh: building libarchive $upstream and zlib for Windows into $kit (a minute or two, once per machine)" >&2

apt_for_sources "$work" "$log" || exit 1
mkdir -p "$work/source"
if ! (cd "$work/source" && apt-get "${apt_options[@]}" source --only-source "libarchive=$libarchive_version" \
        "zlib=$zlib_version") >>"$log" 2>&1; then
  echo "libarchive-for-windows.sh: apt could not get the sources of libarchive $libarchive_version and zlib $zlib_version:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi
libarchive_source=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'libarchive-*' | head -n 1)
zlib_source=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'zlib-*' | head -n 1)

partial=$kit.partial-$$
rm -rf "$partial"
mkdir -p "$partial/include" "$partial/lib"
printf '%s\n' "${toolchain_lines[@]}" >"$work/toolchain.cmake"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# zlib's own build makes zconf.h anew in its build tree; only its static
# library is built.
if ! cmake -S "$zlib_source" -B "$work/zlib-build" "${zlib_cmake_options[@]}" \
       -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" >>"$log" 2>&1 ||
   ! cmake --build "$work/zlib-build" --target zlibstatic --parallel "$jobs" >>"$log" 2>&1 ||
   ! cp "$work/zlib-build/libzlibstatic.a" "$partial/lib/libz.a" ||
   ! cp "$zlib_source/zlib.h" "$work/zlib-build/zconf.h" "$partial/include/" ||
   ! cmake -S "$libarchive_source" -B "$work/build" "${cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
       -DZLIB_INCLUDE_DIR="$partial/include" -DZLIB_LIBRARY="$partial/lib/libz.a" >>"$log" 2>&1 ||
   ! cmake --build "$work/build" --target archive_static --parallel "$jobs" >>"$log" 2>&1 ||
   ! cp "$work/build/libarchive/libarchive_static.a" "$partial/lib/libarchive.a" ||
   ! cp "$libarchive_source/libarchive/archive.h" "$libarchive_source/libarchive/archive_entry.h" "$partial/include/"; then
  echo "libarchive-for-windows.sh: the build failed; the end of its log:" >&2
  tail -n 40 "$log" >&2
  rm -rf "$partial"
  exit 1
fi
rm -rf "$kit"
mv "$partial" "$kit"
echo "libarchive-for-windows.sh: libarchive and zlib for Windows built in $((SECONDS - started)) s" >&2
echo "$kit"
