# SPDX-License-Identifier: GPL-3.0-or-later

# Builds each probe in turn: a "compiles" probe must build, a "refused" one must fail because its
# header is not found (any other failure is a fault of the probe, not a proof of the layer).
# cmake -DBUILD_DIR=… -DPROBES=target:header:expected|… -P check_probes.cmake
set(failures "")
string(REPLACE "|" ";" probes "${PROBES}")
foreach(probe IN LISTS probes)
    string(REPLACE ":" ";" fields "${probe}")
    list(GET fields 0 target)
    list(GET fields 1 header)
    list(GET fields 2 expected)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX MATCH "${header}: No such file or directory" missing "${output}")
    if(expected STREQUAL "compiles" AND NOT status EQUAL 0)
        list(APPEND failures "${target}: should compile and did not:\n${output}")
    elseif(expected STREQUAL "refused" AND status EQUAL 0)
        list(APPEND failures "${target}: ${header} should be out of reach and compiled")
    elseif(expected STREQUAL "refused" AND NOT missing)
        list(APPEND failures "${target}: failed, but not on the missing ${header}:\n${output}")
    else()
        message(STATUS "${target}: ${expected}")
    endif()
endforeach()
if(failures)
    string(JOIN "\n" text ${failures})
    message(FATAL_ERROR "${text}")
endif()
