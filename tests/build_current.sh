#!/usr/bin/env bash
# The check before a build's tests: they run only on programs at least as new as
# their sources. Fails, naming the build to rebuild, when a file of the source
# tree that the build reads is newer than the stamp the build's last finished
# build left (built.stamp, cmake/built_stamp.cmake). The docs, and the scripts
# and files the tests read as they run, need no build.
#   build_current.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
stamp=$build/built.stamp
name=${build#"$source"/}
rebuild="cmake --build $name (./test.sh builds every build)"
if [[ ! -f $stamp ]]; then
    echo "$name has not been built to the end: its tests do not run. Build it: $rebuild" >&2
    exit 1
fi
newer=$(find "$source" \( -path "$source/build*" -o -path "$source/.git" -o -path "$source/docs" \) -prune -o \
    -type f -newer "$stamp" ! \( -name '*.md' -o -name '*.sh' -o -name '*.py' -o -name '*.supp' -o -name '.*' \
    -o -name 'packages*.txt' -o -name mutation-check \) -print -quit)
if [[ -n $newer ]]; then
    echo "$name is older than its sources (${newer#"$source"/} is newer): its tests do not run on the old" \
        "programs. Rebuild it: $rebuild" >&2
    exit 1
fi
echo "$name is up to date"
