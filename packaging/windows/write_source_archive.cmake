# Writes the source archive of the commit checked out (cmake -P), and replaces
# an earlier one only when the bytes differ.
#   -DGIT= -DXZ= -DSOURCE_DIR= -DPREFIX=<top folder> -DOUTPUT=<file.tar.xz>
cmake_minimum_required(VERSION 3.25)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} archive --format=tar --prefix=${PREFIX}/ HEAD
                OUTPUT_FILE ${OUTPUT}.tar COMMAND_ERROR_IS_FATAL ANY)
# One thread, so that the stream does not depend on the machine's cores.
execute_process(COMMAND ${XZ} -6 -T1 --stdout INPUT_FILE ${OUTPUT}.tar OUTPUT_FILE ${OUTPUT}.new
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.tar)
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
