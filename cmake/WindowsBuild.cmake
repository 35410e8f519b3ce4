# The Windows build (mingw-w64, cmake/mingw-w64-x86_64.cmake): the plain
# libraries, quarvel-mix and their suites, no benchmarks. With Qt for
# Windows at hand (-DQUARVEL_QT_KIT=<kit>, see tools/windows.sh) the window
# too, twice, and the downloads.
find_package(Qt6 QUIET COMPONENTS Core Gui Widgets)
include(cmake/WindowsResources.cmake)
if(Qt6_FOUND)
  include(cmake/QtSetup.cmake)
endif()

add_subdirectory(files)
add_subdirectory(skins)
add_subdirectory(archives)
add_subdirectory(imports)
add_subdirectory(settings)
add_subdirectory(lang)
add_subdirectory(session)
add_subdirectory(cli)

if(NOT Qt6_FOUND)
  quarvel_windows_resources(quarvel-mix "Korvex skins mixer on the command line")
else()
  add_subdirectory(ui)
  add_subdirectory(tools)
  # The program in the build tree is the portable one: Quarvel.exe, a window
  # program (no console), with its icon, manifest and version information,
  # keeping its settings and skins beside itself wherever its folder is
  # copied or unpacked. The installer's program, in installed/, knows that
  # its sample skins lie in Skins beside it: it writes nothing in its folder
  # (Program Files) and keeps its settings and skins in the user's own
  # folders. cpack makes the zip of the one and the installer of the other
  # (cmake/WindowsPackaging.cmake).
  quarvel_window_program(quarvel Quarvel ${PROJECT_BINARY_DIR})
  add_dependencies(quarvel sample_skins)
  quarvel_window_program(quarvel_installed Quarvel ${PROJECT_BINARY_DIR}/installed
    INSTALLED_SAMPLE_SKINS "Skins")
  get_property(windows_icon GLOBAL PROPERTY QUARVEL_WINDOWS_ICON)
  foreach(program quarvel quarvel_installed)
    quarvel_windows_resources(${program} "Korvex Skins Mixer"
      ICON ${windows_icon} DRAWN_BY quarvel_picture_resources)
  endforeach()
  quarvel_windows_resources(quarvel-mix "Korvex skins mixer on the command line"
    ICON ${windows_icon} DRAWN_BY quarvel_picture_resources)
  include(cmake/WindowsPackaging.cmake)
endif()

# GoogleTest is built from Debian's sources (package googletest) with the
# same compiler; its own build names it GTest::gtest and GTest::gtest_main,
# as the Linux package does.
if(BUILD_TESTING)
  enable_testing()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_subdirectory(tests/support)
  add_subdirectory(tests)
  # The headers of the plain libraries, where Windows has sources of its
  # own, compile on their own here too (cmake/HeaderCheck.cmake); the
  # Linux build checks the rest.
  include(cmake/HeaderCheck.cmake)
  quarvel_header_check(quarvel_files quarvel_system_calls quarvel_skins quarvel_archives quarvel_settings quarvel_lang
    quarvel_session quarvel_cli)
endif()
