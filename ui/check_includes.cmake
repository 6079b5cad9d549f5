# Run by the build for one layer (ui/CMakeLists.txt): stops it when a file of
# the layer includes a header of engine/ or ui/ that the layer may not see, one
# of a layer above it or one that no layer lists.
#   cmake -DLIST=<layer>_includes.cmake -DSOURCE=<project folder> -DSTAMP=<file> -P check_includes.cmake
cmake_minimum_required(VERSION 3.21)
include(${LIST})
set(errors "")
foreach(file IN LISTS FILES)
    file(STRINGS ${SOURCE}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
        if(header MATCHES "^(engine|ui)/" AND NOT header IN_LIST ALLOWED)
            string(APPEND errors "\n  ${file} includes ${header}")
        endif()
    endforeach()
endforeach()
if(errors)
    message(FATAL_ERROR "${LAYER} may include only its own headers and those of the libraries it links"
                        " (docs/layout.md):${errors}")
endif()
file(TOUCH ${STAMP})
