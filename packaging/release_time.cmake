# Read by CPack before it builds a package: every file in the package gets the
# release time of the project version, unless the caller has chosen a time of
# its own with SOURCE_DATE_EPOCH, so that two builds of one release give the
# same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ZV_RELEASE_EPOCH})
endif()
