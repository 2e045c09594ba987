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
# dpkg-shlibdeps finds them (Qt's X11 platform plugin ships with libqt6gui6), and what else
# the game needs to look as designed: the layout is measured for Liberation Sans where the
# original face is missing (in a wider face the read-out runs off the window and the labels
# fill their buttons).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(depends fonts-liberation)
# dpkg-shlibdeps goes by the versions of the symbols the programs take from each library. The
# packed relocations (cmake/footprint.cmake) need a loader that reads them, which a program
# asks for by a version of the C library that no symbol carries (GLIBC_ABI_DT_RELR): the C
# library's symbols file says from which release on the package has it.
if(JOX_HAS_PACKED_RELOCATIONS)
    execute_process(COMMAND dpkg --print-architecture
        OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND dpkg-query --control-show libc6:${arch} symbols
        OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT symbols MATCHES "\n GLIBC_ABI_DT_RELR@GLIBC_ABI_DT_RELR ([^ \n]+)")
        message(FATAL_ERROR "The symbols file of libc6:${arch} does not say which release reads "
            "packed relocations: configure with -DJOX_HAS_PACKED_RELOCATIONS=OFF")
    endif()
    string(APPEND depends ", libc6 (>= ${CMAKE_MATCH_1})")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
# DejaVu Sans gives the characters Liberation Sans lacks, such as the Arabic decimal separator;
# on a Wayland desktop the game opens a window of its own through Qt's Wayland plugin; the
# logo's web link opens through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-wayland, xdg-utils")

include(CPack)
