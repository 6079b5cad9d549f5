# Writes the source archive of the commit checked out (cmake -P), with the
# GNU GPL beside the sources as COPYING (copied from the system's text, so the
# tree holds no copy of its own), and replaces an earlier one only when the
# bytes differ. It is the source of the release only if the tree is the
# commit's and the build's version is the commit's: otherwise it writes none,
# removes an earlier one of that name, and says why.
#   -DGIT= -DXZ= -DSOURCE_DIR= -DPREFIX=<top folder> -DOUTPUT=<file.tar.xz>
#   -DVERSION=<the build's version> -DGPL_TEXT=<the system's GPL-3>
cmake_minimum_required(VERSION 3.25)
function(no_archive why)
    file(REMOVE ${OUTPUT})
    message(WARNING "No source archive ${OUTPUT}: ${why}")
endfunction()

execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} status --porcelain OUTPUT_VARIABLE changes
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT changes STREQUAL "")
    string(REGEX REPLACE "\n.*" "" first "${changes}")
    no_archive("the tree has changes not committed (${first}...), and the archive would hold the commit without them")
    return()
endif()
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} show HEAD:CMakeLists.txt OUTPUT_VARIABLE top
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT top MATCHES "project\\([^)]* VERSION ([0-9.]+)")
    message(FATAL_ERROR "the commit's CMakeLists.txt names no project version")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    no_archive("the commit is version ${CMAKE_MATCH_1}, the build ${VERSION}: configure the build again")
    return()
endif()

get_filename_component(folder ${OUTPUT} DIRECTORY)
set(extra ${OUTPUT}.files)
file(REMOVE_RECURSE ${extra})
file(MAKE_DIRECTORY ${extra})
file(COPY_FILE ${GPL_TEXT} ${extra}/COPYING)
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} archive --format=tar --prefix=${PREFIX}/ --add-file=${extra}/COPYING HEAD
                OUTPUT_FILE ${OUTPUT}.tar COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${extra})
# One thread, so that the stream does not depend on the machine's cores.
execute_process(COMMAND ${XZ} -6 -T1 --stdout INPUT_FILE ${OUTPUT}.tar OUTPUT_FILE ${OUTPUT}.new
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.tar)
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
