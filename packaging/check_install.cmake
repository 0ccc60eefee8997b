# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into an empty prefix and checks that the desktop finds everything there:
# each icon in the directory of its own size; each desktop entry (the animation's and the map's)
# naming the icon by the application id, listed in the metainfo as a launchable, and starting a
# program that is installed; every installed program provided by the metainfo, whose screenshots
# are the README's pictures; the licence, the guide and the compressed manual pages in their
# places, and the tools drawing their pictures from there.
#
# cmake -DBUILD_DIR=... -DCONFIG=... -DPREFIX=... -DDATADIR=share -DBINDIR=bin -DMANDIR=share/man
#       "-DMAN_PAGES=zavrelo.1;..." -DAPP_ID=... "-DDESKTOP_IDS=id1;id2" "-DICON_SIZES=16;32"
#       -DHOMEPAGE=https://... -DSCREENSHOT_DIR=docs -P check_install.cmake

foreach(var BUILD_DIR PREFIX DATADIR BINDIR MANDIR MAN_PAGES APP_ID DESKTOP_IDS ICON_SIZES HOMEPAGE SCREENSHOT_DIR)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "check_install: -D${var}=... is required")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
set(config_args)
if(CONFIG)
    set(config_args --config "${CONFIG}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config_args}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

set(share "${PREFIX}/${DATADIR}")
set(failures)

function(require_file path)
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
        set(failures "${failures}\n  missing: ${path}" PARENT_SCOPE)
        return()
    endif()
    file(SIZE "${path}" size)
    if(size EQUAL 0)
        set(failures "${failures}\n  empty: ${path}" PARENT_SCOPE)
    endif()
endfunction()

# The width and height of a PNG are the two big-endian 32-bit words after the IHDR tag.
function(png_size path out)
    file(READ "${path}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 24 8 chunk)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
        set(${out} "not a PNG" PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

foreach(size IN LISTS ICON_SIZES)
    set(png "${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    require_file("${png}")
    if(EXISTS "${png}")
        png_size("${png}" actual)
        if(NOT actual STREQUAL "${size}x${size}")
            set(failures "${failures}\n  ${png}: ${actual}, expected ${size}x${size}")
        endif()
    endif()
endforeach()

set(svg "${share}/icons/hicolor/scalable/apps/${APP_ID}.svg")
require_file("${svg}")
if(EXISTS "${svg}")
    file(READ "${svg}" svg_text)
    if(NOT svg_text MATCHES "<svg[ \t\r\n]")
        set(failures "${failures}\n  ${svg}: no <svg> element")
    endif()
endif()

set(metainfo "${share}/metainfo/${APP_ID}.metainfo.xml")
require_file("${metainfo}")
set(metainfo_text "")
if(EXISTS "${metainfo}")
    file(READ "${metainfo}" metainfo_text)
    string(FIND "${metainfo_text}" "<id>${APP_ID}</id>" at)
    if(at EQUAL -1)
        set(failures "${failures}\n  ${metainfo}: lacks <id>${APP_ID}</id>")
    endif()
endif()

foreach(desktop_id IN LISTS DESKTOP_IDS)
    set(desktop "${share}/applications/${desktop_id}.desktop")
    require_file("${desktop}")
    if(NOT EXISTS "${desktop}")
        continue()
    endif()
    file(STRINGS "${desktop}" icon_lines REGEX "^Icon=")
    if(NOT icon_lines STREQUAL "Icon=${APP_ID}")
        set(failures "${failures}\n  ${desktop}: '${icon_lines}' does not name the installed icon ${APP_ID}")
    endif()
    set(expected "<launchable type=\"desktop-id\">${desktop_id}.desktop</launchable>")
    string(FIND "${metainfo_text}" "${expected}" at)
    if(at EQUAL -1)
        set(failures "${failures}\n  ${metainfo}: lacks ${expected}")
    endif()
    # The entry's own Exec= and each of its actions' start an installed program.
    file(STRINGS "${desktop}" exec_lines REGEX "^Exec=")
    if(exec_lines STREQUAL "")
        set(failures "${failures}\n  ${desktop}: no Exec= program")
    endif()
    foreach(exec_line IN LISTS exec_lines)
        string(REGEX MATCH "^Exec=([^ ]+)" exec_line "${exec_line}")
        set(program "${PREFIX}/${BINDIR}/${CMAKE_MATCH_1}")
        if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
            set(failures "${failures}\n  ${desktop}: starts ${CMAKE_MATCH_1}, which is not installed as ${program}")
        endif()
    endforeach()
    # The guide, the whiteboard and the program in English, from the entry's menu.
    file(STRINGS "${desktop}" actions REGEX "^Actions=")
    if(NOT actions MATCHES "^Actions=guida\\\\?;lavagna\\\\?;english\\\\?;$")
        set(failures "${failures}\n  ${desktop}: '${actions}', not the actions guida, lavagna and english")
    endif()
    file(STRINGS "${desktop}" english_exec REGEX "^Exec=[^ ]+ --language en$")
    if(english_exec STREQUAL "")
        set(failures "${failures}\n  ${desktop}: no action starts its program with --language en")
    endif()
endforeach()

# Software centres find a command by the metainfo's <binary> lines.
file(GLOB programs RELATIVE "${PREFIX}/${BINDIR}" "${PREFIX}/${BINDIR}/*")
foreach(program IN LISTS programs)
    string(FIND "${metainfo_text}" "<binary>${program}</binary>" at)
    if(at EQUAL -1)
        set(failures "${failures}\n  ${metainfo}: does not provide the installed ${program}")
    endif()
endforeach()

# Each screenshot is one of the pictures in the source tree's docs/, published under the homepage.
string(REGEX MATCHALL "<image[^>]*>[^<]*</image>" images "${metainfo_text}")
if(images STREQUAL "")
    set(failures "${failures}\n  ${metainfo}: no screenshots")
endif()
foreach(image IN LISTS images)
    string(REGEX REPLACE "<image[^>]*>([^<]*)</image>" "\\1" url "${image}")
    string(FIND "${url}" "${HOMEPAGE}/" at)
    string(REPLACE "${HOMEPAGE}/" "" name "${url}")
    if(NOT at EQUAL 0 OR NOT EXISTS "${SCREENSHOT_DIR}/${name}")
        set(failures "${failures}\n  ${metainfo}: screenshot ${url} is not a picture of ${SCREENSHOT_DIR} under ${HOMEPAGE}/")
    endif()
endforeach()

require_file("${share}/doc/zavrelo/LICENSE")
# The installed guides, Italian and English, find every picture they show.
foreach(guide guida guide)
    set(installed_guide "${share}/doc/zavrelo/${guide}")
    require_file("${installed_guide}.md")
    # The guide installed is for its readers: nothing of how the source tree redraws it.
    if(EXISTS "${installed_guide}.md")
        file(READ "${installed_guide}.md" guide_text)
        if(guide_text MATCHES "make docs")
            set(failures "${failures}\n  the installed ${guide}.md speaks of `make docs`")
        endif()
    endif()
    # Its printed copy beside it.
    require_file("${installed_guide}.pdf")
    if(EXISTS "${installed_guide}.pdf")
        file(READ "${installed_guide}.pdf" pdf_header LIMIT 5 HEX)
        if(NOT pdf_header STREQUAL "255044462d") # "%PDF-"
            set(failures "${failures}\n  ${installed_guide}.pdf is not a PDF")
        endif()
    endif()
    execute_process(
        COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../tests/docs/check_links" "${installed_guide}.md"
        RESULT_VARIABLE status
        ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        set(failures "${failures}\n  the installed ${guide}.md's links do not resolve:\n${output}")
    endif()
endforeach()
foreach(page IN LISTS MAN_PAGES)
    require_file("${PREFIX}/${MANDIR}/man1/${page}.gz")
endforeach()

# An installed tool draws a picture from there; each tool finds the helper that draws its
# pictures where the install put it.
function(check_installed_picture what program)
    set(picture "${PREFIX}/check.png")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
            "${PREFIX}/${BINDIR}/${program}" ${ARGN} "${picture}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        set(failures "${failures}\n  installed ${what} failed (${status}): ${output}" PARENT_SCOPE)
        return()
    endif()
    png_size("${picture}" drawn)
    if(drawn STREQUAL "not a PNG")
        set(failures "${failures}\n  installed ${what} wrote no PNG" PARENT_SCOPE)
    endif()
    file(REMOVE "${picture}")
endfunction()
check_installed_picture("zavrelo-trace --png" zavrelo-trace --preset Crash --ticks 10 --png)
check_installed_picture("zavrelo-trace --chart" zavrelo-trace --preset Crash --ticks 10 --chart)
check_installed_picture("zavrelo-map --png" zavrelo-map --preset Crash --x sonda_x=0:1000:4 --y sonda_vel_y=-2:2:4 --png)

if(failures)
    message(FATAL_ERROR "install into ${PREFIX} is incomplete:${failures}")
endif()
