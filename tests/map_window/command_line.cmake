# SPDX-License-Identifier: GPL-3.0-or-later

# Runs zavrelo-mappa with one command line and checks its exit status and what it printed; no
# display is set, so any attempt to open a window would fail.
# cmake -DPROGRAM=... -DCASE=help|version|bad-option|argument -P command_line.cmake

if(CASE STREQUAL "help")
    set(arguments --help)
    set(status 0)
    set(out_pattern "^Utilizzo: [^\n]*zavrelo-mappa \\[opzioni\\]\nZavrelo — mappa degli incontri.*--version")
    set(err_pattern "^$")
elseif(CASE STREQUAL "version")
    set(arguments --version)
    set(status 0)
    set(out_pattern "^zavrelo-mappa [0-9]+\\.[0-9]+(\\.[0-9]+)?\n$")
    set(err_pattern "^$")
elseif(CASE STREQUAL "bad-option")
    set(arguments --colori)
    set(status 2)
    set(out_pattern "^$")
    set(err_pattern "^zavrelo-mappa: [^\n]*'colori'[^\n]*\nUtilizzo: ")
elseif(CASE STREQUAL "argument")
    set(arguments -- -1)
    set(status 2)
    set(out_pattern "^$")
    set(err_pattern "^zavrelo-mappa: argomento inatteso: -1\nUtilizzo: ")
else()
    message(FATAL_ERROR "unknown CASE '${CASE}'")
endif()

execute_process(COMMAND "${PROGRAM}" ${arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT result STREQUAL "${status}")
    message(FATAL_ERROR "zavrelo-mappa ${arguments}: exit status '${result}', expected ${status}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT out MATCHES "${out_pattern}")
    message(FATAL_ERROR "zavrelo-mappa ${arguments}: standard output does not match '${out_pattern}':\n${out}")
endif()
if(NOT err MATCHES "${err_pattern}")
    message(FATAL_ERROR "zavrelo-mappa ${arguments}: standard error does not match '${err_pattern}':\n${err}")
endif()
