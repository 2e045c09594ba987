# Writes the changelog of a metainfo file with two releases and compares it with the one
# written by hand: entries from paragraphs and list items, translations left out, entities
# and semicolons kept, long entries wrapped, a release without notes, the weekdays. Then the
# metainfo files the changelog cannot be made from: each fails with its own reason.
# usage: cmake -DSCRIPT=changelog.cmake -DDIR=changelog -DOUT=file -P changelog_test.cmake
function(write_changelog metainfo status_out error_out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DMETAINFO=${metainfo} -DPACKAGE=jox
                "-DMAINTAINER=A Maintainer <m@example.org>" -DOUTPUT=${OUT} -P ${SCRIPT}
        RESULT_VARIABLE status
        ERROR_VARIABLE error)
    set(${status_out} ${status} PARENT_SCOPE)
    set(${error_out} "${error}" PARENT_SCOPE)
endfunction()

file(REMOVE ${OUT})
write_changelog(${DIR}/releases.metainfo.xml status error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the changelog script failed:\n${error}")
endif()
file(READ ${OUT} written)
file(READ ${DIR}/expected expected)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "changelog written:\n${written}\nexpected:\n${expected}")
endif()

foreach(case
        "undated.metainfo.xml=release 1.0 has no date"
        "unreleased.metainfo.xml=lists no release"
        "broken.metainfo.xml=cannot read the releases"
        "missing.metainfo.xml=cannot read the releases")
    string(REGEX MATCH "^([^=]*)=(.*)$" matched "${case}")
    set(file ${CMAKE_MATCH_1})
    set(reason ${CMAKE_MATCH_2})
    file(REMOVE ${OUT})
    write_changelog(${DIR}/${file} status error)
    string(REGEX REPLACE "[ \n]+" " " error "${error}")
    if(status EQUAL 0 OR EXISTS ${OUT})
        message(FATAL_ERROR "a changelog was written from ${file}")
    endif()
    string(FIND "${error}" "${reason}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${file}: the error does not say \"${reason}\":\n${error}")
    endif()
endforeach()
