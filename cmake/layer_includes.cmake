# The folders of the layers, and the one check of their includes that the
# links cannot make.
#
# zv_layer_folder(<target> [<file>...])
#   The calling folder holds files of <target>, and only of it: they are added
#   to its sources, and for a library the folder becomes one of its include
#   roots, seen by every target that links it. A header is included by its
#   name alone ("game.h"), so a file sees the headers of its own layer and of
#   the libraries its layer links, and no others: a header of a layer above is
#   "No such file".
#
# zv_check_layer_includes()
#   After every layer's folder is known: before any layer compiles, the build
#   checks the files of those folders for what their links cannot refuse (a path
#   in an include, which could reach another folder, and two headers of one
#   name, of which an include would find either).
function(zv_layer_folder target)
    if(ARGN)
        target_sources(${target} PRIVATE ${ARGN})
    endif()
    get_target_property(type ${target} TYPE)
    if(type MATCHES "LIBRARY$")
        target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set_property(GLOBAL APPEND PROPERTY ZV_LAYER_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY ZV_LAYER_TARGETS ${target})
endfunction()

function(zv_check_layer_includes)
    get_property(folders GLOBAL PROPERTY ZV_LAYER_FOLDERS)
    get_property(targets GLOBAL PROPERTY ZV_LAYER_TARGETS)
    list(REMOVE_DUPLICATES targets)
    set(files "")
    foreach(folder IN LISTS folders)
        file(GLOB found CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/layer_includes.stamp)
    list(JOIN folders "|" joined)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${joined}" -DSOURCE=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -P ${script}
        DEPENDS ${files} ${script}
        COMMENT "Checking the includes of the layers"
        VERBATIM)
    add_custom_target(zv_layer_includes DEPENDS ${stamp})
    foreach(target IN LISTS targets)
        add_dependencies(${target} zv_layer_includes)
    endforeach()
endfunction()
