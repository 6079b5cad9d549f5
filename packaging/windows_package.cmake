# The Windows release: the folder a Windows user unpacks, and CPack's ZIP of
# it and installer for it (the build's "package" target writes
# <build>/packages/zuppler-varduna-<version>-win64.zip and
# zuppler-varduna-<version>-win64-setup.exe). The folder holds the game, the
# three Qt libraries, the windows platform plugin, the Vista style plugin and
# the MinGW runtime of the POSIX compiler, all stripped, as separate files;
# README.txt; and in licences/ the notices and licence texts of all of them
# (windows/notices.cmake). Every file carries the release time, so two builds
# of one commit give the same ZIP and the same installer.
set(ZV_DEPLOY_DIR ${PROJECT_BINARY_DIR}/deploy)
include(windows/minimum_windows.cmake)
set(zv_gpl_text /usr/share/common-licenses/GPL-3)
if(NOT EXISTS ${zv_gpl_text})
    message(FATAL_ERROR "The release copies the GNU GPL from ${zv_gpl_text} (Debian: base-files)")
endif()

find_program(ZV_PYTHON3 python3)
if(NOT ZV_PYTHON3)
    message(FATAL_ERROR "The release's texts are laid out by python3 (Debian: python3)")
endif()

# The linker stamps no build time into the program's header.
target_link_options(zuppler-varduna PRIVATE LINKER:--no-insert-timestamp)

# The release copies its notices from the Debian host's packages.
if(NOT CMAKE_HOST_UNIX)
    message(STATUS "No Windows release: it is put together on a Debian host (docs/windows-release.md)")
    return()
endif()

# The compiler's own runtime libraries, where the compiler finds them, and the
# Debian copyright files of the packages they come from.
set(zv_runtime_dlls "")
set(zv_runtime_copyrights "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not find ${dll}")
    endif()
    get_filename_component(path ${path} REALPATH)
    list(APPEND zv_runtime_dlls ${path})
    execute_process(COMMAND dpkg-query -S ${path} OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    if(failed OR NOT EXISTS /usr/share/doc/${package}/copyright)
        message(FATAL_ERROR "No Debian package with a copyright file holds ${path}")
    endif()
    list(APPEND zv_runtime_copyrights /usr/share/doc/${package}/copyright)
endforeach()
list(GET zv_runtime_copyrights 0 zv_gcc_copyright)
list(GET zv_runtime_copyrights 2 zv_mingw_copyright)
list(GET zv_runtime_copyrights 1 other)
if(NOT other STREQUAL zv_gcc_copyright)
    message(FATAL_ERROR "libstdc++ and libgcc come from different packages")
endif()

# Source file and place in the folder, in pairs.
set(zv_deployed
    $<TARGET_FILE:zuppler-varduna> zuppler-varduna.exe
    $<TARGET_FILE:Qt6::Core> Qt6Core.dll
    $<TARGET_FILE:Qt6::Gui> Qt6Gui.dll
    $<TARGET_FILE:Qt6::Widgets> Qt6Widgets.dll
    $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> platforms/qwindows.dll
    $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> styles/qwindowsvistastyle.dll)
foreach(dll ${zv_runtime_dlls})
    get_filename_component(name ${dll} NAME)
    list(APPEND zv_deployed ${dll} ${name})
endforeach()
# The Qt install (<prefix>/lib/cmake/Qt6), and the shipped Qt files by their
# names in Qt's build, for the notices of what went into them (the entry point
# is linked into the program).
get_filename_component(zv_qt_prefix ${Qt6_DIR}/../../.. ABSOLUTE)
set(zv_qt_files bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll plugins/platforms/qwindows.dll
                plugins/styles/qwindowsvistastyle.dll lib/libQt6EntryPoint.a)

# strip writes the time it runs into each header unless told the release time.
set(zv_strip ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZV_RELEASE_EPOCH} ${CMAKE_STRIP} --strip-unneeded)
set(zv_commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZV_DEPLOY_DIR}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${ZV_DEPLOY_DIR}/platforms ${ZV_DEPLOY_DIR}/styles)
set(zv_sources "")
set(zv_places "")
set(pairs ${zv_deployed})
while(pairs)
    list(POP_FRONT pairs source place)
    list(APPEND zv_sources ${source})
    string(APPEND zv_places "${place}\n")
    list(APPEND zv_commands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ZV_DEPLOY_DIR}/${place}
                            COMMAND ${zv_strip} ${ZV_DEPLOY_DIR}/${place})
endwhile()

include(windows/game_notice.cmake)
set(zv_game_notice ${PROJECT_BINARY_DIR}/zuppler-varduna.txt)
zv_game_notice(${zv_game_notice})
set(zv_templates windows/notices.cmake windows/README.txt.in windows/Qt.txt.in windows/windows_texts.py)
list(TRANSFORM zv_templates PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
list(JOIN zv_qt_files "\\;" zv_qt_file_list)
list(APPEND zv_commands
    COMMAND ${CMAKE_COMMAND} -DDEPLOY_DIR=${ZV_DEPLOY_DIR} -DQT_PREFIX=${zv_qt_prefix}
            -DVERSION=${PROJECT_VERSION} -DGAME_NOTICE=${zv_game_notice} -DGPL_TEXT=${zv_gpl_text}
            -DWINDOWS_MINIMUM=${ZV_WINDOWS_MINIMUM} -DGCC_COPYRIGHT=${zv_gcc_copyright}
            -DMINGW_COPYRIGHT=${zv_mingw_copyright} "-DQT_FILES=${zv_qt_file_list}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/notices.cmake
    # Every text as Notepad reads it right: UTF-8 with a byte-order mark,
    # lines of at most 80 characters.
    COMMAND ${ZV_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/windows/windows_texts.py ${ZV_DEPLOY_DIR}
    # Every file and folder gets the release time (the build host is Linux).
    COMMAND find ${ZV_DEPLOY_DIR} -exec touch -h -d @${ZV_RELEASE_EPOCH} {} +)

add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/deploy.stamp
    ${zv_commands}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/deploy.stamp
    DEPENDS ${zv_sources} ${zv_templates} ${zv_game_notice} ${zv_gpl_text} ${zv_runtime_copyrights}
            ${zv_qt_prefix}/.zv-complete
    COMMENT "Putting the Windows release together in ${ZV_DEPLOY_DIR}"
    VERBATIM)
add_custom_target(windows_deploy ALL DEPENDS ${PROJECT_BINARY_DIR}/deploy.stamp)
# The folder's files, one a line, for the Windows tier's check of the ZIP.
file(WRITE ${PROJECT_BINARY_DIR}/deploy-files.txt "${zv_places}")

# The ZIP holds the deploy folder as it stands, under one top folder named
# like the file; no install rule adds anything to it. The installer installs
# the same folder, for everyone or for one user (windows/nsis/NSIS.template.in,
# our own script, which CPack fills in).
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME ${ZV_PROGRAM})
set(CPACK_PACKAGE_VENDOR "${ZV_PUBLISHER}")
set(CPACK_PACKAGE_FILE_NAME ${ZV_PROGRAM}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_INSTALL_CMAKE_PROJECTS "")
set(CPACK_INSTALLED_DIRECTORIES ${ZV_DEPLOY_DIR} .)
# Read by CPack for each generator: the release time, the installer's name.
set(CPACK_ZV_RELEASE_EPOCH ${ZV_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/windows/cpack_options.cmake)
# CPack writes these values into its configuration file as they stand.
set(CPACK_VERBATIM_VARIABLES ON)
# CPack finds the installer's script by its name on the module path.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows/nsis)
# The values the script takes from here.
set(CPACK_ZV_TITLE "${ZV_TITLE}")
set(CPACK_ZV_COPYRIGHT ${ZV_COPYRIGHT_LINE})
set(CPACK_ZV_WINDOWS_MINIMUM ${ZV_WINDOWS_MINIMUM})
set(CPACK_ZV_WINDOWS_MINIMUM_BUILD ${ZV_WINDOWS_MINIMUM_BUILD})
set(CPACK_ZV_GAME_NOTICE ${zv_game_notice})
set(CPACK_ZV_RUNNING_MUTEX ${ZV_RUNNING_MUTEX})
set(CPACK_ZV_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(CPACK_ZV_NSIS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/windows/nsis)
set(CPACK_ZV_PYTHON3 ${ZV_PYTHON3})
include(CPack)

include(windows/source_archive.cmake)
if(ZV_BUILD_TESTS)
    include(windows_release_tests.cmake)
endif()
