# How a test program is built and how its tests are marked, for the folders
# under tests/.
#
# zv_add_test_program(<name> <source>...)
#   One test program: our warnings, and no optimisation. The test programs' own
#   files are most of the build and run little: without optimisation they build
#   in half the time and the tests run nearly as fast, since the code they test,
#   in the libraries (the test support too), keeps the build's level. Measured
#   on two cores: the Windows cross build 136 s down to 116 s. The end-to-end
#   driver is no test program of this kind: it races the game's timer.
#   Precompiled Qt and GoogleTest headers were tried and did not pay here:
#   building them, and loading them into every small moc file, cost more than
#   they saved.
function(zv_add_test_program name)
    add_executable(${name} ${ARGN})
    zv_warnings(${name})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${name} PRIVATE -O0)
    endif()
endfunction()

# zv_test_labels(<out> <tier>)
#   The labels of a test of a tier (unit, widget, e2e, ...) in this build: the
#   tier, and the build's own label (sanitize, windows), so that `ctest -L`
#   picks either.
function(zv_test_labels out tier)
    set(labels ${tier})
    if(ZV_SANITIZE)
        list(APPEND labels sanitize)
    endif()
    if(WIN32)
        list(APPEND labels windows)
    endif()
    set(${out} ${labels} PARENT_SCOPE)
endfunction()

# zv_label_tests(<tier> [SESSION])
#   Gives every test of the calling folder the labels of its tier (tests that
#   gtest_discover_tests finds get them through its PROPERTIES instead) and the
#   check that the build is up to date (ZV_BUILD_CURRENT, tests/CMakeLists.txt). With
#   SESSION, in a build whose tests run under Wine, each runs in the Wine
#   session (the wine_session fixture, tests/wine/session.sh) and, unless it
#   says otherwise, within 300 s.
function(zv_label_tests tier)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SESSION" "" "")
    zv_test_labels(labels ${tier})
    list(REMOVE_DUPLICATES labels)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        set_property(TEST ${test} APPEND PROPERTY LABELS ${labels})
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${ZV_BUILD_CURRENT})
        if(arg_SESSION AND CMAKE_CROSSCOMPILING_EMULATOR)
            set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine_session)
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ZV_WINE_SESSION=${ZV_WINE_SESSION})
            get_test_property(${test} TIMEOUT timeout)
            if(NOT timeout)
                set_tests_properties(${test} PROPERTIES TIMEOUT 300)
            endif()
        endif()
    endforeach()
endfunction()
