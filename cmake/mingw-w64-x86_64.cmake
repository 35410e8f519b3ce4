# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (package
# g++-mingw-w64-x86-64) and runs what it builds under Wine (package wine64):
#   cmake -S . -B build-windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DBUILD_TESTING=ON
# Such a build holds the plain libraries, quarvel-mix and their suites; it
# needs libarchive for Windows (tools/libarchive-for-windows.sh prints its
# folder) named as -DQUARVEL_LIBARCHIVE_KIT=<folder>. With Qt for Windows
# (tools/qt-for-windows.sh prints its folder) named as
# -DQUARVEL_QT_KIT=<folder>, it holds the window and its suites too.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The -posix compilers: their C++ library has std::thread and std::mutex
# (through winpthread), which GoogleTest and the standard library expect.
set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Headers and libraries come from the Windows side only; programs (the
# build's own tools) from the machine that builds.
# The Qt kit and the libarchive kit are roots of their own: their packages,
# headers and libraries are found under them.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${QUARVEL_QT_KIT} ${QUARVEL_LIBARCHIVE_KIT})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUARVEL_QT_KIT QUARVEL_LIBARCHIVE_KIT)
if(QUARVEL_QT_KIT)
  list(APPEND CMAKE_PREFIX_PATH ${QUARVEL_QT_KIT})
  # The cross-built Qt runs its code generators from the host's Qt, of the
  # same version (Debian's multiarch layout).
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static libgcc, libstdc++ and winpthread: every .exe runs alone, with no
# mingw DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# CTest and add_test run the Windows programs under Wine. Debian's wine64
# package puts its loader in /usr/lib/wine, off the PATH.
find_program(QUARVEL_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QUARVEL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUARVEL_WINE})
endif()
