# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package that `make package` makes with CPack, included by packaging/CMakeLists.txt:
# what Debian's policy asks of the documentation folder, and the package's control fields. The
# dependencies on shared libraries come from the programs themselves (dpkg-shlibdeps); the fonts
# the windows name and Qt's Italian texts are recommended, as the windows fall back without them.
set(debian_version ${PROJECT_VERSION}-${ZAVRELO_DEBIAN_REVISION})
set(debian_files ${CMAKE_CURRENT_BINARY_DIR}/deb)

# The copyright file names the licence that Debian keeps in /usr/share/common-licenses.
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${debian_files}/copyright @ONLY)
install(FILES ${debian_files}/copyright DESTINATION ${doc_dir})
# The guides registered with doc-base, which lists them among the system's documents.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME zavrelo.zavrelo-guida)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/doc-base-english DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
    RENAME zavrelo.zavrelo-guide)
# The remarks of lintian's that do not apply to this package, each with its reason.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zavrelo)

# The changelog's date is the release day in RFC 5322 form, its weekday included.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d ${ZAVRELO_RELEASE_DATE}
    OUTPUT_VARIABLE debian_release_date
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${debian_files}/changelog.Debian @ONLY)
zavrelo_gzip(debian_changelog ${debian_files}/changelog.Debian)
install(FILES ${debian_files}/changelog.Debian.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zavrelo)
set(CPACK_PACKAGE_VENDOR ${ZAVRELO_DEVELOPER})
set(CPACK_PACKAGE_CONTACT "${ZAVRELO_DEVELOPER} <${ZAVRELO_CONTACT}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ZAVRELO_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gravity-assist simulator for the physics classroom")
# Read here: CPack would write a description file's apostrophes as XML entities.
file(READ ${CMAKE_CURRENT_LIST_DIR}/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/description)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZAVRELO_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-comic-neue, fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# CPack's strip keeps the compiler's .comment and .note sections, which Debian's dh_strip removes.
set(CPACK_ZAVRELO_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_notes.cmake)
include(CPack)
