# The game's corresponding source, published beside the ZIP and the installer:
# <build>/packages/zuppler-varduna-<version>-source.tar.xz, the tree of the
# commit the release is built from, with the GNU GPL as COPYING (git archive:
# every file carries the commit's time and no owner of this machine, so two
# builds of one commit give the same bytes). Built with the release, only from
# a tree without uncommitted changes (write_source_archive.cmake says why it
# makes none); a build from an unpacked archive, which is no git checkout, has
# none to make.
find_package(Git QUIET)
find_program(ZV_XZ xz)
if(NOT GIT_FOUND OR NOT ZV_XZ OR NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
    message(STATUS "No source archive: ${PROJECT_SOURCE_DIR} is no git checkout, or git or xz is missing")
    return()
endif()
set(ZV_SOURCE_ARCHIVE ${CPACK_PACKAGE_DIRECTORY}/${ZV_PROGRAM}-${PROJECT_VERSION}-source.tar.xz)
add_custom_target(source_archive ALL
    COMMAND ${CMAKE_COMMAND} -DGIT=${GIT_EXECUTABLE} -DXZ=${ZV_XZ} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DPREFIX=${ZV_PROGRAM}-${PROJECT_VERSION} -DOUTPUT=${ZV_SOURCE_ARCHIVE}
            -DVERSION=${PROJECT_VERSION} -DGPL_TEXT=${zv_gpl_text}
            -P ${CMAKE_CURRENT_LIST_DIR}/write_source_archive.cmake
    COMMENT "Writing the source archive of the commit checked out"
    VERBATIM)
