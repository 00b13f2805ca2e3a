# vellamy_add_test(NAME SOURCES ... LIBRARIES ...): one QtTest executable, run by CTest offscreen
# with its own empty settings and configuration folders so no test sees the user's.
function(vellamy_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON VELLAMY_TEST ON)
    target_link_libraries(${name} PRIVATE vellamy_options Qt6::Test ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set(home "${CMAKE_CURRENT_BINARY_DIR}/${name}-home")
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_RUNTIME_DIR=${home}/run;LC_ALL=C.UTF-8"
        TIMEOUT 300)
endfunction()
