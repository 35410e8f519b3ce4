# Qt's standard setup: its defaults for code generators and the install's
# run path. Two of its defaults are taken back, so that it changes nothing
# in what is built:
# - AUTOMOC and AUTOUIC are off for every target unless the target turns
#   them on itself (the window library turns on both, the window suites
#   AUTOMOC): the plain libraries and their suites build without Qt's code
#   generators. Turning them off once here is shorter than turning them off
#   on each plain target.
# - The install's run path stays empty: the programs link only libraries the
#   system finds, and a Debian package carries no run path.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)
# Qt's Linguist tools (lupdate, lrelease), where they are installed: the
# build then compiles the window's French from its .ts file and the suites
# check that file (ui/CMakeLists.txt, tests/CMakeLists.txt). A cross build's
# Qt has none.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(Qt6 QUIET COMPONENTS LinguistTools)
endif()
qt_standard_project_setup()
set(CMAKE_AUTOMOC OFF)
set(CMAKE_AUTOUIC OFF)
set(CMAKE_INSTALL_RPATH "")
include(${CMAKE_CURRENT_LIST_DIR}/OffscreenPlatform.cmake)

# quarvel_window_program(<target> <file name> <directory> [INSTALLED_SAMPLE_SKINS <path>])
# The window program, built from main.cpp into <directory>. Built with
# INSTALLED_SAMPLE_SKINS, it is the program as installed: it finds its
# sample skins at <path> from itself, writes nothing in its own folder and
# keeps its settings and skins in the user's folders. Without, it is the
# program of the build tree, which keeps them beside itself. The choice is
# made here, when it is built, and never from what the folders allow at run
# time.
function(quarvel_window_program target file_name directory)
  cmake_parse_arguments(P "" "INSTALLED_SAMPLE_SKINS" "" ${ARGN})
  qt_add_executable(${target} ${PROJECT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${target} PRIVATE quarvel_ui quarvel_files)
  if(P_INSTALLED_SAMPLE_SKINS)
    target_compile_definitions(${target} PRIVATE QUARVEL_INSTALLED_SAMPLE_SKINS="${P_INSTALLED_SAMPLE_SKINS}")
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name} RUNTIME_OUTPUT_DIRECTORY ${directory}
    WIN32_EXECUTABLE ON)
endfunction()
