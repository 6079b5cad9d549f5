# The checks of the Windows release as tests (labels windows and release; run
# them with ctest -L release in the MinGW build). Two fixtures come first: the
# release as the packaging step makes it (windows/checks/package.sh) and the
# Wine prefix the installer checks copy (windows/checks/prefix.sh). Each check
# is a script of windows/checks/ taking the build folder.
enable_testing()
set(zv_checks ${CMAKE_CURRENT_SOURCE_DIR}/windows/checks)
set(zv_prefix ${PROJECT_BINARY_DIR}/wine-prefix)

add_test(NAME windows_release_package COMMAND ${zv_checks}/package.sh ${PROJECT_BINARY_DIR})
set_tests_properties(windows_release_package PROPERTIES FIXTURES_SETUP windows_release)
add_test(NAME windows_wine_prefix COMMAND ${zv_checks}/prefix.sh ${PROJECT_BINARY_DIR})
set_tests_properties(windows_wine_prefix PROPERTIES FIXTURES_SETUP windows_wine_prefix)

# Name, then the script and its arguments after the build folder.
set(zv_release_checks
    "windows_release_notices|notices.sh|${ZV_WINDOWS_MINIMUM}"
    "windows_release_text_files|text-files.sh|"
    "windows_release_imports|imports-release.sh|${ZV_WINDOWS_MINIMUM_BUILD}"
    "windows_release_reproducible|reproducible.sh|")
set(zv_installer_checks
    "windows_installer_all_users|installer.sh|all"
    "windows_installer_per_user|installer.sh|user"
    "windows_installer_older_windows|old-windows.sh|${ZV_WINDOWS_MINIMUM}"
    "windows_installer_running_game|running-game.sh|"
    "windows_installer_pages|pages.sh|"
    "windows_installer_registered_uninstall|registered-uninstall.sh|"
    "windows_installer_again|install-again.sh|"
    "windows_installer_unwritable|unwritable.sh|")
set(zv_tests windows_release_package windows_wine_prefix windows_release_imports_catch_newer)
foreach(check IN LISTS zv_release_checks zv_installer_checks)
    string(REPLACE "|" ";" fields "${check}")
    list(GET fields 0 name)
    list(APPEND zv_tests ${name})
    list(GET fields 1 script)
    list(GET fields 2 argument)
    if(script STREQUAL "installer.sh")
        add_test(NAME ${name} COMMAND ${zv_checks}/${script} ${argument} ${PROJECT_BINARY_DIR})
    elseif(argument STREQUAL "")
        add_test(NAME ${name} COMMAND ${zv_checks}/${script} ${PROJECT_BINARY_DIR})
    else()
        add_test(NAME ${name} COMMAND ${zv_checks}/${script} ${PROJECT_BINARY_DIR} ${argument})
    endif()
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED windows_release TIMEOUT 900)
    if(check IN_LIST zv_installer_checks)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "windows_release;windows_wine_prefix"
                             ENVIRONMENT ZV_WINE_PREFIX=${zv_prefix})
    endif()
endforeach()
# The import check itself fails on a library importing a newer function.
add_test(NAME windows_release_imports_catch_newer COMMAND ${zv_checks}/imports-fault.sh ${ZV_WINDOWS_MINIMUM_BUILD})

set_tests_properties(${zv_tests} PROPERTIES LABELS "windows;release")
# The build of the unpacked source archive is the longest step: it starts
# first, beside the Wine tests.
set_tests_properties(windows_release_reproducible PROPERTIES COST 1000)
# The checks that drive the setup program's pages or wait for the installed
# game each have a Wine prefix and an X server of their own, and spend most of
# their time waiting for Wine: they run beside the rest of the suite, the
# longest first, so that they are not the suite's last minutes.
set_tests_properties(windows_installer_pages PROPERTIES COST 900)
set_tests_properties(windows_installer_running_game windows_installer_registered_uninstall windows_installer_again
                     PROPERTIES COST 800)
