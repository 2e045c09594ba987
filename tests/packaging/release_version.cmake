# Fails unless the metainfo's first (newest) release is the project's version.
file(READ ${FILE} metainfo)
string(REGEX MATCH "<release [^>]*version=\"([^\"]*)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "newest release in ${FILE} is \"${CMAKE_MATCH_1}\", the project is ${VERSION}")
endif()
