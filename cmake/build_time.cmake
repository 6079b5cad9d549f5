# Trims of the build time that change nothing the tests check, included at the
# end of the top CMakeLists.txt once every target exists. Measured on two
# cores: see the README's Tests section. Precompiled Qt and GoogleTest headers
# were tried and did not pay here: building them, and loading them into every
# small moc file, cost more than they saved.

# The plain C++ targets have nothing for moc: no automatic moc step for them.
if(NOT ZV_CORE_ONLY)
    set(plain_targets zv_core)
    if(ZV_BUILD_TESTS)
        get_property(unit_targets DIRECTORY tests/unit PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND plain_targets ${unit_targets})
    endif()
    set_target_properties(${plain_targets} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()

# The unit and widget test programs' own files are most of the build and run
# little: without optimisation they build in half the time, and the tests run
# nearly as fast, since the code they test, in the libraries (the test support
# too), keeps the build's level. The end-to-end driver keeps it: it races the
# game's timer. The same holds for the Windows cross build (136 s down to 116 s
# on two cores).
if(ZV_BUILD_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(test_folders tests/unit)
    if(NOT ZV_CORE_ONLY)
        list(APPEND test_folders tests/widget)
    endif()
    foreach(folder IN LISTS test_folders)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "EXECUTABLE")
                target_compile_options(${target} PRIVATE -O0)
            endif()
        endforeach()
    endforeach()
endif()
