# The Debian package, built by CPack: cpack --config <build>/CPackConfig.cmake
# or the build's "package" target; the .deb lands in <build>/packages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZV_PROGRAM})
set(CPACK_PACKAGE_VENDOR ${ZV_PUBLISHER})
set(CPACK_PACKAGE_CONTACT ${ZV_MAINTAINER})
# Debian wants the synopsis without a leading article.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "snake game for one or two players on one keyboard")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Each player steers a snake that grows with every numbered food item it\n"
    "eats, through walled levels on a grid of 80 by 60 cells. Two players can\n"
    "share one keyboard; the eight steering keys, the lives, the speed and\n"
    "the starting level can be chosen.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
# The files in the package carry the release time.
set(CPACK_ZV_RELEASE_EPOCH ${ZV_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/release_time.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps finds the Qt and C++ libraries the program links; the Qt
# platform plugin for X11 and the fonts the game asks for by name are loaded
# at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-lato, fonts-liberation2, qt6-qpa-plugins")
# Wayland is the game's fallback where a session offers no X11 (no Xwayland):
# its Qt plugin is recommended, not required, as the X11 path needs none of it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
