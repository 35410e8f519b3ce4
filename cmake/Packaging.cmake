# cpack -G DEB in the build directory: one Debian package holding everything
# that cmake --install lays out, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quarvel")
set(CPACK_PACKAGE_CONTACT "Quarvel maintainers <quarvel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make new skins for the Korvex calculator emulator")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian packages carry no debugging symbols in their programs.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above becomes the first line; blank lines separate paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A skin of the Brimlet, Korvex and Solvane calculator emulator gives the
calculator its face: a top part with the display and a bottom part with the
keyboard. Quarvel mixes two skins into a new one: pick the skin that gives
the top and the skin that gives the bottom, see the combined face as a live
preview, and save it under a new name in the same directory. The window
speaks English and French.

The package also holds quarvel-mix, which lists and mixes skins on the
command line, for scripts and batches.")
# The libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window draws its texts in Liberation Sans when it is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)

set(program_dir ${CPACK_PACKAGING_INSTALL_PREFIX}/${QUARVEL_PROGRAM_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/postrm.in ${PROJECT_BINARY_DIR}/debian/postrm @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
