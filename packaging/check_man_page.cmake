# SPDX-License-Identifier: GPL-3.0-or-later

# Renders one manual page as man shows it and checks it: groff has no warning about it, its
# SEE ALSO names every given page, and its FILES every given file.
#
# cmake -DMAN=man -DPAGE=build/.../zavrelo.1 "-DSEE_ALSO=zavrelo-trace(1)|..."
#       "-DFILES=/usr/libexec/...|..." -P check_man_page.cmake

foreach(var MAN PAGE SEE_ALSO FILES)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "check_man_page: -D${var}=... is required")
    endif()
endforeach()

string(REPLACE "|" ";" SEE_ALSO "${SEE_ALSO}")
string(REPLACE "|" ";" FILES "${FILES}")

# Without hyphenation and justification, a name stays whole on one line.
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANWIDTH=80 "${MAN}" --warnings --nh --nj -l "${PAGE}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE text
    ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man -l ${PAGE} (${status}):\n${warnings}")
endif()

set(failures)
# A section as man shows it: its heading alone on a line, its text on the indented lines below.
function(check_section heading)
    string(REGEX MATCH "\n${heading}\n(( [^\n]*)?\n)*" section "${text}")
    string(REGEX REPLACE "[ \n]+" " " section "${section}")
    if(section STREQUAL "")
        set(failures "${failures}\n  no ${heading} section" PARENT_SCOPE)
        return()
    endif()
    foreach(name IN LISTS ARGN)
        string(FIND "${section}" " ${name}" at)
        if(at EQUAL -1)
            set(failures "${failures}\n  ${heading} does not name ${name}")
        endif()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

check_section("SEE ALSO" ${SEE_ALSO})
check_section(FILES ${FILES})
if(failures)
    message(FATAL_ERROR "${PAGE}:${failures}")
endif()
