# The product's names and numbers, written once (included once Qt is found). CMake reads them here; the
# configure step writes them into <build>/product.sh (cmake/product.sh.in) for
# the shell checks, which source that file rather than spell them again, and
# into <build>/generated/zv_product.h (cmake/zv_product.h.in) for the C++ code
# and tests. The texts of the packages, the installer and the manual page spell
# the game's name in their own sentences.

# The program, the Debian package and the files named after the program.
set(ZV_PROGRAM zuppler-varduna)
# The game's name as players see it: menus, shortcuts, installed apps.
set(ZV_TITLE "Zuppler Varduna")
# The main window's title.
set(ZV_WINDOW_TITLE "${ZV_TITLE} - No sound mode")
# Who makes the game: the publisher of the Windows installer, the package vendor.
set(ZV_PUBLISHER "Zuppler Varduna developers")
# Who makes the releases: the package's maintainer and the changelog's signer.
set(ZV_MAINTAINER "${ZV_PUBLISHER} <zuppler-varduna@users.noreply.github.com>")
# The reverse-DNS name the desktop shell knows the game by: the desktop entry,
# the metainfo file and the theme icon are all named after it.
set(ZV_APP_ID io.github.zupplervarduna.ZupplerVarduna)
# The sizes, in pixels, of the committed square icons (assets/).
set(ZV_ICON_SIZES 16 32 48 64 128 256)

# The release of the project version, as seconds since 1970 at the start of its
# day (UTC): `date -u -d YYYY-MM-DD +%s`. The metainfo file, the Debian
# changelog, the manual page and every file in the packages carry it, so that
# two builds of one release give the same bytes.
set(ZV_RELEASE_EPOCH 1797552000)

math(EXPR seconds_into_day "${ZV_RELEASE_EPOCH} % 86400")
if(NOT seconds_into_day EQUAL 0)
    message(FATAL_ERROR "ZV_RELEASE_EPOCH is not the start of a day (UTC): ${ZV_RELEASE_EPOCH}")
endif()
# The release day as the documents write it: string(TIMESTAMP) reads the time
# from SOURCE_DATE_EPOCH when it is set.
set(caller_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${ZV_RELEASE_EPOCH})
string(TIMESTAMP ZV_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP ZV_RELEASE_TIME "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${caller_epoch}")
if(caller_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
endif()

# The committed icon of each size, as assets/draw/draw_assets.cpp names it.
function(zv_icon_file size out)
    if(size LESS_EQUAL 32)
        set(${out} ${PROJECT_SOURCE_DIR}/assets/icon${size}.png PARENT_SCOPE)
    else()
        set(${out} ${PROJECT_SOURCE_DIR}/assets/icon-${size}.png PARENT_SCOPE)
    endif()
endfunction()

# The Windows build: which Qt for Windows it is built against.
set(ZV_QT_DEBIAN_VERSION "")
set(ZV_QT_VERSION "")
set(ZV_QT_COMPILER "")
if(WIN32 AND NOT ZV_CORE_ONLY)
    include(${CMAKE_CURRENT_LIST_DIR}/qt_windows_marker.cmake)
    get_filename_component(qt_prefix ${Qt6_DIR}/../../.. ABSOLUTE)
    zv_read_qt_windows_marker(${qt_prefix})
endif()

string(REPLACE ";" " " ZV_ICON_SIZES_SH "${ZV_ICON_SIZES}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/product.sh.in ${PROJECT_BINARY_DIR}/product.sh @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zv_product.h.in ${PROJECT_BINARY_DIR}/generated/zv_product.h @ONLY)
