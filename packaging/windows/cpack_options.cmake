# Read by CPack once for each generator of the Windows release: every file
# carries the release time, and the installer is named apart from the ZIP.
include(${CMAKE_CURRENT_LIST_DIR}/../release_time.cmake)
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-setup)
endif()
