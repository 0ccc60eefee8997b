# SPDX-License-Identifier: GPL-3.0-or-later

# One way to register a test. No test reads or writes the profile of the user who runs it: HOME and
# the XDG folders of each test point into a folder of its own in the build tree.
#
# zavrelo_add_test(NAME
#     [SOURCES file…] [LIBRARIES target…]      build an executable NAME from the sources (Qt Test and
#                                             the shared helpers of tests/support are always linked)
#     [EXECUTABLE target]                     run an executable another call built (a variant)
#     [COMMAND arg…]                          or run this command instead
#     LABEL unit|ui|e2e|docs|packaging
#     [WIDGETS]                               Qt's offscreen platform and a plain C.UTF-8 locale
#     [PLATFORM name]                         another Qt platform (implies WIDGETS' locale)
#     [ENV VAR=value…] [DEFINITIONS name=value…] [DEPENDS target…] [TIMEOUT seconds])
set(ZAVRELO_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)

function(zavrelo_add_test name)
    cmake_parse_arguments(arg "WIDGETS" "LABEL;EXECUTABLE;PLATFORM;TIMEOUT"
        "SOURCES;LIBRARIES;COMMAND;ENV;DEFINITIONS;DEPENDS" ${ARGN})
    if(NOT arg_LABEL)
        message(FATAL_ERROR "zavrelo_add_test(${name}): no LABEL")
    endif()
    if(arg_SOURCES)
        add_executable(${name} ${arg_SOURCES})
        target_link_libraries(${name} PRIVATE zavrelo_test_support Qt6::Test ${arg_LIBRARIES})
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
        set(command ${name})
    elseif(arg_EXECUTABLE)
        set(command ${arg_EXECUTABLE})
    else()
        set(command ${arg_COMMAND})
    endif()
    if(arg_DEPENDS AND TARGET ${name})
        add_dependencies(${name} ${arg_DEPENDS})
    endif()

    set(home ${ZAVRELO_TEST_HOME}/${name})
    foreach(folder home config cache data state runtime)
        file(MAKE_DIRECTORY ${home}/${folder})
    endforeach()
    # Qt takes a runtime folder only when no one but its owner may enter it.
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(environment
        HOME=${home}/home
        XDG_CONFIG_HOME=${home}/config
        XDG_CACHE_HOME=${home}/cache
        XDG_DATA_HOME=${home}/data
        XDG_STATE_HOME=${home}/state
        XDG_RUNTIME_DIR=${home}/runtime)
    if(arg_PLATFORM)
        list(APPEND environment QT_QPA_PLATFORM=${arg_PLATFORM} LANG=C.UTF-8 LC_ALL=C.UTF-8)
    elseif(arg_WIDGETS)
        list(APPEND environment QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8)
    endif()
    list(APPEND environment ${arg_ENV})

    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES LABELS ${arg_LABEL} ENVIRONMENT "${environment}")
    if(arg_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
endfunction()
