# Run by the build before any layer compiles (layer_includes.cmake): stops it
# where the links between the layers cannot. Each layer's folders are its
# library's include roots and a header of the game is included by its name
# alone; so an include with a path ("../snake_frm.h", "core/game.h") is refused,
# as it could reach a folder of a layer the file's own does not link, and so is
# a header name that two folders share, which an include would find in either.
#   cmake -DFOLDERS=<folder>|<folder>... -DSOURCE=<project folder> -DSTAMP=<file> -P check_layer_includes.cmake
cmake_minimum_required(VERSION 3.21)
string(REPLACE "|" ";" folders "${FOLDERS}")
set(errors "")
set(names "")
foreach(folder IN LISTS folders)
    file(RELATIVE_PATH where ${SOURCE} ${folder})
    file(GLOB headers RELATIVE ${folder} ${folder}/*.h)
    foreach(header IN LISTS headers)
        if(DEFINED folder_of_${header})
            string(APPEND errors "\n  ${header} is both in ${folder_of_${header}}/ and in ${where}/: give one"
                                 " another name")
        endif()
        set(folder_of_${header} ${where})
    endforeach()
    file(GLOB files RELATIVE ${SOURCE} ${folder}/*.h ${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${SOURCE}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+\").*$" "\\1" header "${line}")
            string(APPEND errors "\n  ${file} includes ${header}: name the header alone")
        endforeach()
    endforeach()
endforeach()
if(errors)
    message(FATAL_ERROR "A layer's file includes a header of the game by its name alone, and the links of its"
                        " library decide which headers it sees (docs/layout.md):${errors}")
endif()
file(TOUCH ${STAMP})
