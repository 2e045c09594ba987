# What `cmake --install` puts on a Linux desktop: the programs, their manual pages, the menu
# entry, the icons, the software-centre description and the package's documents, all under
# the one application id.
set(JOX_APP_ID org.example.jox)

# Everything the game needs at run time goes into the "game" component, which is exactly what
# the Debian package carries; whatever else the tree may install stays out of the package.
install(TARGETS jox jox-replay
    RUNTIME DESTINATION ${JOX_INSTALL_GAMESDIR}
    COMPONENT game)
install(TARGETS jox-soundout
    LIBRARY DESTINATION ${JOX_INSTALL_MODULEDIR}
    COMPONENT game)
# Stripped or not, the installed programs and module carry no note of the compilers that built
# them (the .comment section), as distributions' own programs do not.
foreach(installed ${JOX_INSTALL_GAMESDIR}/jox ${JOX_INSTALL_GAMESDIR}/jox-replay
                  ${JOX_INSTALL_MODULEDIR}/jox-soundout.so)
    install(CODE "
        set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\")
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${file}\"
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR \"objcopy could not take the .comment section out of \${file}\")
        endif()"
        COMPONENT game)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/${JOX_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT game)

install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/${JOX_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    COMPONENT game)

# Desktops look icons up by the name the desktop entry gives, so the files take the
# application id as their name.
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/jox-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${JOX_APP_ID}.png
        COMPONENT game)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/jox.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${JOX_APP_ID}.svg
    COMPONENT game)

# The manual pages and the changelog are installed compressed, without a time stamp in the
# compressed file, so that the same sources give the same package.
find_program(GZIP gzip REQUIRED)
set(JOX_MAINTAINER "The JOX developers <jox@example.org>")
set(doc ${PROJECT_BINARY_DIR}/doc)
set(compressed)
foreach(page jox.6 jox-replay.6)
    configure_file(${PROJECT_SOURCE_DIR}/resources/man/${page} ${doc}/${page} @ONLY)
    add_custom_command(OUTPUT ${doc}/${page}.gz
        COMMAND ${GZIP} -9nf -k ${doc}/${page}
        DEPENDS ${doc}/${page}
        COMMENT "Compressing the manual page ${page}"
        VERBATIM)
    list(APPEND compressed ${doc}/${page}.gz)
    install(FILES ${doc}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
endforeach()

# The release notes live in the metainfo file: AppStream writes them out as the NEWS file, and
# the Debian changelog is made from them.
find_program(APPSTREAMCLI appstreamcli REQUIRED)
set(metainfo ${PROJECT_SOURCE_DIR}/resources/linux/${JOX_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${doc}/NEWS
    COMMAND ${APPSTREAMCLI} metainfo-to-news --format text ${metainfo} ${doc}/NEWS
    DEPENDS ${metainfo}
    COMMENT "Writing the NEWS file from the metainfo releases"
    VERBATIM)
add_custom_command(OUTPUT ${doc}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -DAPPSTREAMCLI=${APPSTREAMCLI} -DMETAINFO=${metainfo}
            -DPACKAGE=${PROJECT_NAME} -DMAINTAINER=${JOX_MAINTAINER} -DOUTPUT=${doc}/changelog
            -P ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake
    COMMAND ${GZIP} -9nf ${doc}/changelog
    DEPENDS ${metainfo} ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake
    COMMENT "Writing the changelog from the metainfo releases"
    VERBATIM)
list(APPEND compressed ${doc}/changelog.gz)
add_custom_target(jox_documents ALL DEPENDS ${compressed} ${doc}/NEWS)

install(FILES ${doc}/changelog.gz ${doc}/NEWS ${PROJECT_SOURCE_DIR}/resources/linux/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT game)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
