# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on the staged package before packing it (CPACK_PRE_BUILD_SCRIPTS): removes the
# compiler's .comment and .note sections from every program, as Debian's dh_strip does.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(
        COMMAND "${CPACK_ZAVRELO_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
