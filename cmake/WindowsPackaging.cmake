# cpack in a Windows build: the two downloads of the program.
#   Quarvel-<version>-windows-x64.zip        the portable program: unpacked
#                                            anywhere writable, it keeps its
#                                            settings and skins beside itself
#   Quarvel-<version>-windows-x64-setup.exe  the installer (NSIS): the
#                                            installed program keeps them in
#                                            the user's own folders
# Each is made from an install component of its own, "portable" or
# "installed", holding the Quarvel.exe built for it (see the top
# CMakeLists.txt), quarvel-mix.exe, the sample skins in Skins\, the licence
# and the read-me. Both components are left out of a plain cmake --install.
set(windows_text_dir ${PROJECT_BINARY_DIR}/windows)
# Plain text for Windows: lines ended by CR LF, which every Windows editor shows.
configure_file(${PROJECT_SOURCE_DIR}/desktop/windows/README.txt.in ${windows_text_dir}/README.txt
  @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${windows_text_dir}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
get_property(sample_skin_files GLOBAL PROPERTY QUARVEL_SAMPLE_SKIN_FILES)

install(TARGETS quarvel RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
install(TARGETS quarvel_installed RUNTIME DESTINATION . COMPONENT installed EXCLUDE_FROM_ALL)
foreach(component portable installed)
  install(TARGETS quarvel-mix RUNTIME DESTINATION . COMPONENT ${component} EXCLUDE_FROM_ALL)
  install(FILES ${sample_skin_files} DESTINATION Skins COMPONENT ${component} EXCLUDE_FROM_ALL)
  install(FILES ${windows_text_dir}/README.txt ${windows_text_dir}/LICENSE.txt
    DESTINATION . COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Quarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${QUARVEL_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Korvex Skins Mixer")
# The programs go without their debugging symbols: a third of their size.
set(CPACK_STRIP_FILES ON)
# One package per generator, each of one component (the project file below
# chooses which), rather than CPack's component packages or pages.
set(CPACK_MONOLITHIC_INSTALL ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows/CPackProject.cmake)
# What the project file needs to know at cpack time.
set(CPACK_QUARVEL_BUILD_DIR ${PROJECT_BINARY_DIR})
set(CPACK_QUARVEL_FILE_NAME Quarvel-${PROJECT_VERSION}-windows-x64)

# The zip unpacks its files straight into the folder it is unpacked into, as
# Explorer's "Extract all" names it after the zip.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# The installer, from the project's own template (cmake/windows/NSIS.template.in).
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
get_property(windows_icon GLOBAL PROPERTY QUARVEL_WINDOWS_ICON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quarvel)
# One entry in the list of programs, replaced by each update.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quarvel)
set(CPACK_NSIS_DISPLAY_NAME Quarvel)
set(CPACK_NSIS_PACKAGE_NAME Quarvel)
set(CPACK_NSIS_MUI_ICON ${windows_icon})
set(CPACK_NSIS_MUI_UNIICON ${windows_icon})
set(CPACK_RESOURCE_FILE_LICENSE ${windows_text_dir}/LICENSE.txt)
set(CPACK_QUARVEL_PROGRAM Quarvel.exe)
set(CPACK_QUARVEL_LICENCE "${QUARVEL_LICENCE}")
set(CPACK_QUARVEL_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)

include(CPack)
