# SPDX-License-Identifier: GPL-3.0-or-later

# No test reads or writes the profile of the user who runs it: HOME and the XDG folders point into
# the build tree. The folders are shared by all tests; none reads back what another wrote there.
set(ZAVRELO_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
foreach(folder home config cache data state runtime)
    file(MAKE_DIRECTORY ${ZAVRELO_TEST_HOME}/${folder})
endforeach()
# Qt takes a runtime folder only when no one but its owner may enter it.
file(CHMOD ${ZAVRELO_TEST_HOME}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(ZAVRELO_TEST_ENVIRONMENT
    HOME=${ZAVRELO_TEST_HOME}/home
    XDG_CONFIG_HOME=${ZAVRELO_TEST_HOME}/config
    XDG_CACHE_HOME=${ZAVRELO_TEST_HOME}/cache
    XDG_DATA_HOME=${ZAVRELO_TEST_HOME}/data
    XDG_STATE_HOME=${ZAVRELO_TEST_HOME}/state
    XDG_RUNTIME_DIR=${ZAVRELO_TEST_HOME}/runtime)

# Adds those folders to the environment of the named tests (of the calling directory).
function(zavrelo_test_environment)
    foreach(test IN LISTS ARGN)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${ZAVRELO_TEST_ENVIRONMENT})
    endforeach()
endfunction()
