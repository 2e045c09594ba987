# What `cmake --install` puts on a Linux desktop: the program, its menu entry, its icons and
# the software-centre description, all under the one application id.
include(GNUInstallDirs)

set(JOX_APP_ID org.example.jox)

# Everything the game needs at run time goes into the "game" component, which is exactly what
# the Debian package carries; whatever else the tree may install stays out of the package.
install(TARGETS jox
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT game)

install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/${JOX_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT game)

install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/${JOX_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    COMPONENT game)

# Desktops look icons up by the name the desktop entry gives, so the files take the
# application id as their name.
foreach(size 32 128)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/jox-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${JOX_APP_ID}.png
        COMPONENT game)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
