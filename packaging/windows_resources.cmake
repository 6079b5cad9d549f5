# The Windows resources of the executable: the bull's-eye icon that Explorer
# and the taskbar show, and the version information, both from one template
# filled in from the project version. The template is filled in on every
# system so that its output can be checked anywhere; only Windows builds it.
set(ZV_ICON_FILE ${PROJECT_SOURCE_DIR}/assets/icon.ico)
configure_file(windows/zuppler-varduna.rc.in zuppler-varduna.rc @ONLY)
if(WIN32)
    target_sources(zuppler-varduna PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/zuppler-varduna.rc)
endif()
