# zv_built_stamp()
#   The stamp a finished build leaves in its folder, built.stamp: touched once
#   every program and library of the build is up to date. A source file newer
#   than it means that the build's programs may be older than their sources, and
#   the build's tests refuse to run on them (tests/build_current.sh): the suite's
#   ctest also runs the tests of the sanitizer and Windows builds, which
#   `cmake --build build` leaves alone. Call it once, after every folder.
function(zv_built_stamp)
    set(targets "")
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(inside DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS inside)
            get_target_property(type ${target} TYPE)
            get_target_property(left_out ${target} EXCLUDE_FROM_ALL)
            # Custom targets say nothing of whether they are part of every build.
            if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" OR left_out)
                continue()
            endif()
            list(APPEND targets ${target})
        endforeach()
        get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${below})
    endwhile()
    add_custom_target(zv_built_stamp ALL COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/built.stamp
                      COMMENT "The build is up to date" VERBATIM)
    add_dependencies(zv_built_stamp ${targets})
endfunction()
