# SPDX-License-Identifier: GPL-3.0-or-later

# The program is Italian; each library's English catalogue is i18n/<library>_en.ts, written by
# Qt's lupdate from that library's sources (`make translations`) and filled in by hand. The build
# turns it into :/i18n/<library>_en.qm, in the resources of the Qt library that shows its texts
# (lrelease); tests/i18n fails on a catalogue that lupdate would change or that is not complete.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# No line numbers in the catalogues, so that a change of code alone leaves them as they are.
set(ZAVRELO_LUPDATE_OPTIONS -silent -locations none -no-obsolete -source-language it -target-language en)
add_custom_target(translations)

# zavrelo_add_translations(<Qt library> <source folder>...): the catalogues of the folders' texts,
# compiled into the library's resources; a plain C++ folder's go into the Qt library above it.
function(zavrelo_add_translations target)
    set(ts_files "")
    foreach(folder IN LISTS ARGN)
        set(ts ${PROJECT_SOURCE_DIR}/i18n/${folder}_en.ts)
        file(GLOB sources CONFIGURE_DEPENDS LIST_DIRECTORIES false
            ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        set(list_file ${CMAKE_BINARY_DIR}/i18n/${folder}.sources)
        list(JOIN sources "\n" source_lines)
        file(CONFIGURE OUTPUT ${list_file} CONTENT "${source_lines}\n")
        add_custom_target(${folder}_lupdate
            COMMAND Qt6::lupdate ${ZAVRELO_LUPDATE_OPTIONS} @${list_file} -ts ${ts}
            COMMENT "Bringing i18n/${folder}_en.ts up to date" VERBATIM)
        add_dependencies(translations ${folder}_lupdate)
        set_property(GLOBAL APPEND PROPERTY ZAVRELO_CATALOGUE_FOLDERS ${folder})
        list(APPEND ts_files ${ts})
    endforeach()
    qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files NO_GLOBAL_TARGET
        OPTIONS -silent)
    qt_add_resources(${target} ${target}_catalogues PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${qm_files})
endfunction()
