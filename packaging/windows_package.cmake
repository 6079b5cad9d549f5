# The Windows release: the folder a Windows user unpacks, and CPack's ZIP of
# it (the build's "package" target writes
# <build>/packages/zuppler-varduna-<version>-win64.zip). The folder holds the
# game, the three Qt libraries, the windows platform plugin, the Vista style
# plugin and the MinGW runtime of the POSIX compiler, all stripped, and no
# other file: nothing the program does not load.
set(ZV_DEPLOY_DIR ${PROJECT_BINARY_DIR}/deploy)

# The compiler's own runtime libraries, where the compiler finds them.
set(zv_runtime_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not find ${dll}")
    endif()
    list(APPEND zv_runtime_dlls ${path})
endforeach()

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
                            COMMAND ${CMAKE_STRIP} --strip-unneeded ${ZV_DEPLOY_DIR}/${place})
endwhile()

add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/deploy.stamp
    ${zv_commands}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/deploy.stamp
    DEPENDS ${zv_sources}
    COMMENT "Putting the Windows release together in ${ZV_DEPLOY_DIR}"
    VERBATIM)
add_custom_target(windows_deploy ALL DEPENDS ${PROJECT_BINARY_DIR}/deploy.stamp)
# The folder's files, one a line, for the Windows tier's check of the ZIP.
file(WRITE ${PROJECT_BINARY_DIR}/deploy-files.txt "${zv_places}")

# The ZIP holds the deploy folder as it stands, under one top folder named
# like the file; no install rule adds anything to it.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zuppler-varduna)
set(CPACK_PACKAGE_VENDOR "Zuppler Varduna developers")
set(CPACK_PACKAGE_FILE_NAME zuppler-varduna-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_INSTALL_CMAKE_PROJECTS "")
set(CPACK_INSTALLED_DIRECTORIES ${ZV_DEPLOY_DIR} .)
include(CPack)
