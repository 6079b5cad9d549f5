# Run by the build before any layer compiles (layer_includes.cmake), over the
# folders of the layers, app/ and assets/ included. Each folder is an include
# root of its library and a header of the game is included by its name alone;
# the check stops the build, naming the file, where
# - an include has a path ("../snake_frm.h", "core/game.h"): it could reach a
#   folder of a layer the file's own does not link;
# - two folders hold headers of one name, which an include would find in either;
# - a file includes a header of a library its own does not link, or a Qt header
#   where its library links no Qt: the compiler would refuse both, but only with
#   "No such file or directory".
#   cmake -DLIST=<build>/layer_includes.cmake -DSOURCE=<project folder> -DSTAMP=<file> -P check_layer_includes.cmake
cmake_minimum_required(VERSION 3.21)
include(${LIST})
set(errors "")
foreach(folder IN LISTS FOLDERS)
    file(GLOB headers RELATIVE ${SOURCE}/${folder} ${SOURCE}/${folder}/*.h)
    foreach(header IN LISTS headers)
        if(DEFINED "folder_of_${header}" AND NOT "${folder_of_${header}}" STREQUAL folder)
            string(APPEND errors "\n  ${header} is both in ${folder_of_${header}}/ and in ${folder}/:"
                                 " give one another name")
        endif()
        set("folder_of_${header}" ${folder})
    endforeach()
endforeach()
foreach(folder IN LISTS FOLDERS)
    set(library ${library_${folder}})
    file(GLOB files RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${SOURCE}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<][^\">]+[\">]).*$" "\\1" spelled "${line}")
            string(REGEX REPLACE "^.(.*).$" "\\1" header "${spelled}")
            if(spelled MATCHES "^\"" AND header MATCHES "/")
                string(APPEND errors "\n  ${file} includes ${spelled}: name a header of the game alone")
            elseif(spelled MATCHES "^\"" AND DEFINED "folder_of_${header}")
                set(home ${folder_of_${header}})
                if(NOT home IN_LIST sees_${folder})
                    string(APPEND errors "\n  ${file} includes ${header} of ${library_${home}} (${home}/),"
                                         " which ${library} does not link")
                endif()
            elseif(spelled MATCHES "^<Q" AND NOT qt_${folder})
                string(APPEND errors "\n  ${file} includes ${spelled}, a header of Qt, which ${library} does not"
                                     " link")
            endif()
        endforeach()
    endforeach()
endforeach()
if(errors)
    message(FATAL_ERROR "A file of a layer includes the headers of its own library and of the libraries it"
                        " links, each by its name alone (docs/layout.md):${errors}")
endif()
file(TOUCH ${STAMP})
