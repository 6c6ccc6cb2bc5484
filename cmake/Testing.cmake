if(MARROWFIELD_TESTS)
    enable_testing()
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()

# A GoogleTest program made of the sources that match SOURCES. Each test runs in a process of its own;
# with DISPLAY, also under an X server of its own, whose screen has the size SCREEN.
#
#   add_test_program(<name> [DISPLAY [SCREEN <width>x<height>]] [TIMEOUT <seconds>]
#                    SOURCES <glob>... [LINK <library>...] [DEPENDS <target>...]
#                    [ENVIRONMENT <variable>=<value>...])
function(add_test_program name)
    if(NOT MARROWFIELD_TESTS)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "DISPLAY" "SCREEN;TIMEOUT" "SOURCES;LINK;DEPENDS;ENVIRONMENT")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 600)
    endif()

    file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE TestSupport ${arg_LINK})
    if(arg_DEPENDS)
        add_dependencies(${name} ${arg_DEPENDS})
    endif()
    if(arg_DISPLAY)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
                              "env;SCREEN=${arg_SCREEN};${PROJECT_SOURCE_DIR}/tools/with-display")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         PROPERTIES TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${arg_ENVIRONMENT}")
endfunction()
