# The Linux build: the plain libraries, quarvel-mix, the window, the program
# as installed with its desktop files and Debian package; the suites and the
# benchmarks when asked for.
include(cmake/QtSetup.cmake)
include(cmake/Hardening.cmake)

# Plain C++ libraries: no Qt.
add_subdirectory(files)
add_subdirectory(skins)
add_subdirectory(archives)
add_subdirectory(imports)
add_subdirectory(settings)
add_subdirectory(lang)
add_subdirectory(session)
# The window and its pictures, the sample skins' drawer.
add_subdirectory(ui)
add_subdirectory(tools)

# The program of the build tree keeps its skins and settings beside itself,
# and starts on the sample skins drawn there.
quarvel_window_program(quarvel quarvel ${PROJECT_BINARY_DIR})
add_dependencies(quarvel sample_skins)
# The mixer on the command line, beside it.
add_subdirectory(cli)

# The program as installed lives in <prefix>/bin with its sample skins in
# <prefix>/share/quarvel/Skins. The install and the package take it from
# installed/, where it is built as "quarvel".
set(QUARVEL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quarvel)
file(RELATIVE_PATH sample_skins_from_program /${CMAKE_INSTALL_BINDIR} /${QUARVEL_DATA_DIR}/Skins)
quarvel_window_program(quarvel_installed quarvel ${PROJECT_BINARY_DIR}/installed
  INSTALLED_SAMPLE_SKINS ${sample_skins_from_program})
# cmake --install: the programs, the sample skins, the menu entry and icons.
add_subdirectory(desktop)
# cpack -G DEB: the same install as a Debian package.
include(cmake/Packaging.cmake)

# The suites and the benchmarks share the tools of tests/support.
if(BUILD_TESTING)
  enable_testing()
  find_package(GTest REQUIRED)
endif()
if(BUILD_TESTING OR QUARVEL_BENCHMARKS)
  add_subdirectory(tests/support)
endif()
if(BUILD_TESTING)
  add_subdirectory(tests)
  # Each header of the program, the drawing programs and the test support
  # compiles on its own (cmake/HeaderCheck.cmake). A second tree of the same
  # sources, such as the sanitizers', has no need to check them again.
  option(QUARVEL_HEADER_CHECK "Compile each header on its own" ON)
  if(QUARVEL_HEADER_CHECK)
    include(cmake/HeaderCheck.cmake)
    quarvel_header_check(quarvel_files quarvel_system_calls quarvel_skins quarvel_archives quarvel_settings quarvel_lang
      quarvel_session quarvel_imports quarvel_cli quarvel_ui quarvel_picture_drawing draw_skins
      quarvel_test_plain quarvel_test_window quarvel_test_support)
  endif()
endif()
if(QUARVEL_BENCHMARKS)
  find_package(benchmark REQUIRED)
  add_subdirectory(bench)
endif()
