# The documents installed with the game on Linux: the manual page in section 6,
# the Debian changelog of the release and the machine-readable copyright file.
# The manual page and the changelog are filled in from the project version and
# the release date, and installed compressed, as Debian wants them.

configure_file(linux/zuppler-varduna.6.in zuppler-varduna.6 @ONLY)
configure_file(linux/changelog.in changelog @ONLY)

set(compressed)
foreach(document zuppler-varduna.6 changelog)
    set(input ${CMAKE_CURRENT_BINARY_DIR}/${document})
    add_custom_command(OUTPUT ${input}.gz
        COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${input}.gz
                -P ${CMAKE_CURRENT_SOURCE_DIR}/gzip_document.cmake
        DEPENDS ${input} ${CMAKE_CURRENT_SOURCE_DIR}/gzip_document.cmake
        COMMENT "Compressing ${document}"
        VERBATIM)
    list(APPEND compressed ${input}.gz)
endforeach()
# Building the game builds its documents, so that installing it finds them.
add_custom_target(zv_documents DEPENDS ${compressed})
add_dependencies(zuppler-varduna zv_documents)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zuppler-varduna.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz linux/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ZV_PROGRAM})
