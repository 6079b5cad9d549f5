# The folders of the layers, and the check of their includes.
#
# zv_layer_folder(<target> [<file>...])
#   The calling folder holds files of <target>, and only of it: they are added
#   to its sources, and for a library the folder becomes one of its include
#   roots, seen by every target that links it. A header is included by its
#   name alone ("game.h"), so a file sees the headers of its own layer and of
#   the libraries its layer links, and no others.
#
# zv_check_layer_includes()
#   After every layer's folder is known: before any layer compiles, the build
#   reads the includes of those folders' files (check_layer_includes.cmake). It
#   refuses what the links cannot (a path in an include, which could reach a
#   folder of another layer, and two headers of one name, of which an include
#   would find either), and says in the layers' words what the links refuse (a
#   header of a library not linked, a Qt header where no Qt is linked), where
#   the compiler would only say "No such file".
function(zv_layer_folder target)
    if(ARGN)
        target_sources(${target} PRIVATE ${ARGN})
    endif()
    get_target_property(type ${target} TYPE)
    if(type MATCHES "LIBRARY$")
        target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY ZV_LAYER_FOLDERS ${folder})
    set_property(GLOBAL APPEND PROPERTY ZV_LAYER_FOLDER_TARGETS ${target})
endfunction()

# The layers whose include roots <target> sees (itself, what it links, and what
# those link publicly), and whether it sees Qt's headers.
function(zv_layers_seen target layers out_seen out_qt)
    set(seen ${target})
    set(qt FALSE)
    get_target_property(todo ${target} LINK_LIBRARIES)
    while(todo)
        list(POP_FRONT todo link)
        if(TARGET ${link})
            get_target_property(aliased ${link} ALIASED_TARGET)
            if(aliased)
                set(link ${aliased})
            endif()
        endif()
        if(link MATCHES "^Qt6::")
            set(qt TRUE)
        elseif(link IN_LIST layers AND NOT link IN_LIST seen)
            list(APPEND seen ${link})
            get_target_property(next ${link} INTERFACE_LINK_LIBRARIES)
            if(next)
                list(APPEND todo ${next})
            endif()
        endif()
    endwhile()
    set(${out_seen} ${seen} PARENT_SCOPE)
    set(${out_qt} ${qt} PARENT_SCOPE)
endfunction()

function(zv_check_layer_includes)
    get_property(folders GLOBAL PROPERTY ZV_LAYER_FOLDERS)
    get_property(targets GLOBAL PROPERTY ZV_LAYER_FOLDER_TARGETS)
    set(layers ${targets})
    list(REMOVE_DUPLICATES layers)
    set(content "set(FOLDERS \"${folders}\")\n")
    set(files "")
    foreach(folder target IN ZIP_LISTS folders targets)
        zv_layers_seen(${target} "${layers}" seen qt)
        set(sees "")
        foreach(other otherTarget IN ZIP_LISTS folders targets)
            if(otherTarget IN_LIST seen)
                list(APPEND sees ${other})
            endif()
        endforeach()
        string(APPEND content "set(\"library_${folder}\" ${target})\nset(\"sees_${folder}\" \"${sees}\")\n"
                              "set(\"qt_${folder}\" ${qt})\n")
        file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    # What each layer links of the others, as written, and the libraries' other
    # names, for the test that docs/layout.md's tables tell the links and folders.
    string(APPEND content "set(TARGETS \"${layers}\")\nset(FOLDER_TARGETS \"${targets}\")\n")
    foreach(target IN LISTS layers)
        get_target_property(links ${target} LINK_LIBRARIES)
        set(named "")
        foreach(link IN LISTS links)
            if(TARGET ${link})
                get_target_property(aliased ${link} ALIASED_TARGET)
                if(aliased)
                    string(APPEND content "set(alias_${link} ${aliased})\n")
                    set(link ${aliased})
                endif()
            endif()
            if(link IN_LIST layers)
                list(APPEND named ${link})
            endif()
        endforeach()
        string(APPEND content "set(links_${target} \"${named}\")\n")
    endforeach()
    set(list_file ${PROJECT_BINARY_DIR}/layer_includes.cmake)
    file(GENERATE OUTPUT ${list_file} CONTENT "${content}")
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/layer_includes.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DSOURCE=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -P ${script}
        DEPENDS ${files} ${list_file} ${script}
        COMMENT "Checking the includes of the layers"
        VERBATIM)
    add_custom_target(zv_layer_includes DEPENDS ${stamp})
    foreach(target IN LISTS layers)
        add_dependencies(${target} zv_layer_includes)
    endforeach()
endfunction()
