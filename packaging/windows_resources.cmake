# The Windows resources of the executable: the bull's-eye icon that Explorer
# and the taskbar show, the application manifest and the version information,
# from templates filled in from the project version. The template is filled in on every
# system so that its output can be checked anywhere; only Windows builds it.
set(ZV_ICON_FILE ${PROJECT_SOURCE_DIR}/assets/icon.ico)
# The copyright line is the one of the game's copyright file.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/linux/copyright ZV_COPYRIGHT_LINE REGEX "^ Copyright [0-9]+ .*[.]$")
list(LENGTH ZV_COPYRIGHT_LINE count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "linux/copyright has not one \"Copyright <year> <holder>.\" line")
endif()
string(STRIP "${ZV_COPYRIGHT_LINE}" ZV_COPYRIGHT_LINE)
set(ZV_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/zuppler-varduna.exe.manifest)
configure_file(windows/zuppler-varduna.exe.manifest.in ${ZV_MANIFEST_FILE} @ONLY)
configure_file(windows/zuppler-varduna.rc.in zuppler-varduna.rc @ONLY)
# The start of the name of the mutex the running game holds (its folder follows,
# app/running_mark_win.cpp), which the installer looks for
# (windows/nsis/NSIS.template.in).
set(ZV_RUNNING_MUTEX "ZupplerVarduna.Running:")
if(WIN32)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/zuppler-varduna.rc TARGET_DIRECTORY zuppler-varduna
                 APPEND PROPERTY OBJECT_DEPENDS ${ZV_MANIFEST_FILE} ${ZV_ICON_FILE})
    target_sources(zuppler-varduna PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/zuppler-varduna.rc
                                           ${PROJECT_SOURCE_DIR}/app/running_mark_win.cpp)
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/app/running_mark_win.cpp TARGET_DIRECTORY zuppler-varduna
                 APPEND PROPERTY COMPILE_DEFINITIONS "ZV_RUNNING_MUTEX=L\"${ZV_RUNNING_MUTEX}\"")
endif()
