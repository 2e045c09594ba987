# The Debian package: `cpack -G DEB` in the build folder writes jox_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The JOX developers")
set(CPACK_PACKAGE_CONTACT "The JOX developers <jox@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://jox.example.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lunar landing game")
# Wrapped before column 80, as the package's description is shown in a terminal.
set(CPACK_PACKAGE_DESCRIPTION
    "A lunar module falls towards the Moon under a pull that grows with time.
Brake it with its engine before the fuel runs out: the landing speed decides
the report, from a clean touchdown to heavy damage or a crash. After a landing
that was not a crash, the ascent stage can take off and climb back to the
rendezvous zone. The texts are in French.
.
The package also holds jox-replay, which flies a script of player actions
against the game's rules without a window.")

# Only the game itself, installed under /usr like any other distribution package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${JOX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The run-time dependencies are the packages of the libraries the program links, as
# dpkg-shlibdeps finds them (Qt's X11 platform plugin ships with libqt6gui6).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout is measured for Liberation Sans where the original face is missing; DejaVu Sans
# gives the characters it lacks, such as the Arabic decimal separator.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core")

include(CPack)
