# SPDX-License-Identifier: GPL-3.0-or-later

# The flags Debian builds its packages with, as dpkg-buildflags gives them with every hardening
# feature: fortified functions, the stack protector, read-only relocations and immediate binding.
# Its -g is left out, as the package's programs are stripped; its -O2 comes after the build type's
# flags and so decides the optimisation. Run from the source folder, its -ffile-prefix-map keeps
# the build's own paths out of the programs.
find_program(ZAVRELO_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(zavrelo_dpkg_buildflags flag out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
            ${ZAVRELO_DPKG_BUILDFLAGS} --get ${flag}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE value
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(value UNIX_COMMAND "${value}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

zavrelo_dpkg_buildflags(CPPFLAGS debian_cppflags)
zavrelo_dpkg_buildflags(CXXFLAGS debian_cxxflags)
zavrelo_dpkg_buildflags(LDFLAGS debian_ldflags)
add_compile_options(${debian_cppflags} ${debian_cxxflags})
add_link_options(${debian_ldflags})
