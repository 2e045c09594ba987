# Writes the changelog of a metainfo file with two releases and compares it with the one
# written by hand: entries from paragraphs and list items, translations left out, entities
# and semicolons kept, long entries wrapped, a release without notes, the weekdays.
# usage: cmake -DSCRIPT=changelog.cmake -DDIR=changelog -DOUT=file -P changelog_test.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -DMETAINFO=${DIR}/releases.metainfo.xml -DPACKAGE=jox
            "-DMAINTAINER=A Maintainer <m@example.org>" -DOUTPUT=${OUT} -P ${SCRIPT}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the changelog script failed")
endif()
file(READ ${OUT} written)
file(READ ${DIR}/expected expected)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "changelog written:\n${written}\nexpected:\n${expected}")
endif()
