# cpack -G DEB in the build directory: one Debian package holding everything
# that cmake --install lays out, under /usr, with the licence and the
# changelog that Debian asks of a package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${QUARVEL_PUBLISHER}")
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
# The window draws its texts in Liberation Sans when it is there, and speaks
# French in Qt's own texts (buttons of message boxes, context menus) with Qt's
# translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What Debian asks of every package beyond the install: the licence in its
# machine-readable form and the package's changelog, compressed as Debian
# compresses it. They go into the package only, never into a plain
# cmake --install, which leaves out the components marked EXCLUDE_FROM_ALL.
set(debian_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(debian_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${debian_changelog} @ONLY)
quarvel_compressed(debian-changelog ${debian_changelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${debian_changelog}.gz
  DESTINATION ${debian_doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)
# lintian's overrides, each with its reason.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME}
  COMPONENT debian EXCLUDE_FROM_ALL)
# One package holding both: what cmake --install lays out and these.
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

include(CPack)
