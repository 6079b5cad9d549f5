# The completion marker of a Qt for Windows install (<prefix>/.zv-complete,
# written last by scripts/qt-for-windows.sh): its first line "qt6-base
# <Debian version>", its second "compiler <MinGW-w64 version>", then the
# options Qt was configured with. Read here and nowhere else: included by the
# build (cmake/product.cmake writes the values into <build>/product.sh for the
# shell checks) and by scripts run with cmake -P.
#
# zv_read_qt_windows_marker(<prefix>)
#   Sets ZV_QT_DEBIAN_VERSION (6.4.2+dfsg-10), ZV_QT_VERSION (6.4.2) and
#   ZV_QT_COMPILER (12-posix) in the caller's scope; fails when the install is
#   not complete.
function(zv_read_qt_windows_marker prefix)
    set(marker ${prefix}/.zv-complete)
    if(NOT EXISTS ${marker})
        message(FATAL_ERROR "${prefix} is no complete Qt for Windows: build it with scripts/qt-for-windows.sh")
    endif()
    file(STRINGS ${marker} lines)
    list(LENGTH lines count)
    if(count LESS 2)
        message(FATAL_ERROR "${marker} has no qt6-base and compiler lines")
    endif()
    list(GET lines 0 qt)
    list(GET lines 1 compiler)
    if(NOT qt MATCHES "^qt6-base (([^+]+).*)$")
        message(FATAL_ERROR "${marker} does not start with \"qt6-base <version>\": ${qt}")
    endif()
    set(ZV_QT_DEBIAN_VERSION ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(ZV_QT_VERSION ${CMAKE_MATCH_2} PARENT_SCOPE)
    if(NOT compiler MATCHES "^compiler (.+)$")
        message(FATAL_ERROR "${marker}'s second line is not \"compiler <version>\": ${compiler}")
    endif()
    set(ZV_QT_COMPILER ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
