# Compresses one installed document the way Debian wants it: gzip at maximum
# compression with no file name and no time in its header (-9n), so that two
# builds of one release compress to the same bytes.
#   cmake -DINPUT=<file> -DOUTPUT=<file>.gz -P gzip_document.cmake
foreach(var INPUT OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "gzip_document.cmake needs -D${var}=...")
    endif()
endforeach()
execute_process(COMMAND gzip -9nc INPUT_FILE ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "gzip failed on ${INPUT}: ${result}")
endif()
