# The Debian package, made by `cpack -G DEB` from a build configured with
# CMAKE_INSTALL_PREFIX=/usr (tools/make-package does both and runs lintian).

# Debian wants "Name <address>" of whoever builds the package, as dch takes
# it: from DEBFULLNAME and DEBEMAIL unless given.
set(FLEXIN_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>"
    CACHE STRING "Maintainer field of the Debian package: Name <address>")

set(CPACK_PACKAGE_NAME flexin)
set(CPACK_PACKAGE_VENDOR QMX)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${FLEXIN_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "look up and edit the conjugation of French verbs")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FLEXIN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The extended description; CPack puts the summary before it and indents it
# as Debian wants (an empty line becomes " .").
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Flexin shows the complete conjugation of a French verb at once, in 22"
  "tense windows, conjugated with avoir, with être, reflexively or in the"
  "passive. Its verb list narrows by a wildcard pattern, by grammatical"
  "attributes, or by tracing a conjugated word back to its infinitives."
  "Verbs, translations and conjugation rules can be edited and saved; a"
  "drill asks for forms, and worksheets can be printed."
  ""
  "The interface is German, with French, English and Portuguese available."
  "flexin-cli answers the same questions on the command line.")
# Qt 6, SQLite and the rest come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (xcb, and offscreen for `flexin --sheet`) are only
# recommended by libqt6gui6, yet without one the program cannot start.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# libespeak-ng is loaded with dlopen at the first pronunciation, so
# dpkg-shlibdeps cannot see it. Recommended, not required: without it
# everything but the IPA and «Anhören» works, and those say why; apt
# installs recommendations by default.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libespeak-ng1, espeak-ng-data")

# /usr/share/doc/flexin/copyright and changelog.gz, as Debian wants them
# (a native package: the version has no Debian revision).
if(FLEXIN_GZIP)
  execute_process(COMMAND date -u -R -d "${FLEXIN_RELEASE_DATE} 12:00"
                  OUTPUT_VARIABLE FLEXIN_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
  configure_file(${CMAKE_SOURCE_DIR}/resources/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
  # -n: no name and time in the header, so the same changelog gives the same bytes.
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
    COMMAND ${FLEXIN_GZIP} -9nf -k ${CMAKE_BINARY_DIR}/debian/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog)
  add_custom_target(flexin_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
  include(GNUInstallDirs)
  install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz ${CMAKE_SOURCE_DIR}/resources/debian/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/flexin)
  # Tags lintian gets wrong for this package; each says why.
  install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME flexin)
endif()

include(CPack)
