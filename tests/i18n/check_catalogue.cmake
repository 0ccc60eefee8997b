# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DLUPDATE=… -DTS=… -DSOURCES=<list file> -DWORK=<folder> -P check_catalogue.cmake
# A catalogue is complete when lupdate, run over its folder's sources as `make translations` runs
# it, changes nothing in it, and every entry has its English: no text left unfinished, none that
# the sources no longer hold.
get_filename_component(name ${TS} NAME)
file(MAKE_DIRECTORY ${WORK})
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} @${SOURCES} -ts ${copy} RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
endif()

file(READ ${copy} updated)
file(READ ${TS} committed)
set(problems "")
if(NOT updated STREQUAL committed)
    string(APPEND problems "i18n/${name} is not what lupdate writes from the sources: run `make translations`.\n")
endif()
# One line for each entry lupdate left unfinished (new, or changed in the sources) or kept as gone.
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?(<extracomment>[^<]*</extracomment>[^<]*)?<translation type=\"(unfinished|vanished|obsolete)\"" entries "${updated}")
foreach(entry IN LISTS entries)
    string(REGEX MATCH "<source>([^<]*)</source>" _ "${entry}")
    set(source "${CMAKE_MATCH_1}")
    string(REGEX MATCH "type=\"([a-z]+)\"" _ "${entry}")
    string(APPEND problems "  ${CMAKE_MATCH_1}: \"${source}\"\n")
endforeach()
if(problems)
    message(FATAL_ERROR "The English catalogue ${name} is not complete:\n${problems}")
endif()
