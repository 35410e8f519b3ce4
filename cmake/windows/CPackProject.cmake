# Read by cpack once for each generator (see cmake/WindowsPackaging.cmake):
# the zip holds the portable program, the installer the installed one.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(component portable)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_QUARVEL_FILE_NAME})
elseif(CPACK_GENERATOR STREQUAL "NSIS")
  set(component installed)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_QUARVEL_FILE_NAME}-setup)
else()
  message(FATAL_ERROR "a Windows build makes a ZIP and an NSIS installer, not ${CPACK_GENERATOR}")
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_QUARVEL_BUILD_DIR};Quarvel;${component};/")
