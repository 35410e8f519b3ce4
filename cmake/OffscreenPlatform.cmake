# The programs the build runs (the drawing programs) and the window suites use
# Qt's offscreen platform: they need no display and show nothing.
#
# QUARVEL_OFFSCREEN_ENV is the environment that asks for it, for
# `cmake -E env` and for a test's ENVIRONMENT. Wine hands a Windows program
# no QT_* variable of the Unix environment; it hands it each WINEQT_* one
# under the name without WINE. Without that second spelling a Windows suite
# under Wine runs on the windows platform with no display, where a window is
# never exposed nor active.
#
# On Windows the offscreen platform takes its faces from one folder of font
# files, not from the system: under Wine, the folder of the layout's face
# (Liberation Sans, from fonts-liberation2) as Wine's Z: drive names it, so
# the suites measure and the drawing programs draw text with the face they
# use on Linux.
set(QUARVEL_OFFSCREEN_ENV QT_QPA_PLATFORM=offscreen)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  find_path(QUARVEL_LAYOUT_FACE_DIR LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT QUARVEL_LAYOUT_FACE_DIR)
    message(FATAL_ERROR "Liberation Sans is missing (package fonts-liberation2; tools/install-deps.sh installs it)")
  endif()
  list(APPEND QUARVEL_OFFSCREEN_ENV WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=Z:${QUARVEL_LAYOUT_FACE_DIR})
endif()

# quarvel_offscreen_program(<target>): links the offscreen platform into a
# program. A static Qt links only the system's own platform into a program.
function(quarvel_offscreen_program target)
  if(WIN32)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()
