# Run at install time (see Deploy.cmake): copies into VELLAMY_DESTINATION every DLL that
# VELLAMY_EXECUTABLE and VELLAMY_MODULES load, directly or through each other, found in the
# folders VELLAMY_SEARCH. What is found in none of them comes with Windows.
#
# CMake matches DLL names in lower case, as Windows does, but the files keep their case
# (Qt6Core.dll): the search goes through VELLAMY_LINKS, a folder of lower-case links to them.
set(links "${VELLAMY_LINKS}")
file(REMOVE_RECURSE "${links}")
file(MAKE_DIRECTORY "${links}")
foreach(folder IN LISTS VELLAMY_SEARCH)
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" name)
        if(NOT EXISTS "${links}/${name}")
            file(CREATE_LINK "${dll}" "${links}/${name}" SYMBOLIC)
        endif()
    endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${VELLAMY_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${VELLAMY_EXECUTABLE}"
    MODULES ${VELLAMY_MODULES}
    DIRECTORIES "${links}"
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved)
message(STATUS "Left to Windows: ${unresolved}")
foreach(link IN LISTS resolved)
    file(REAL_PATH "${link}" dll)
    file(INSTALL "${dll}" DESTINATION "${VELLAMY_DESTINATION}")
    if(CMAKE_INSTALL_DO_STRIP)
        get_filename_component(name "${dll}" NAME)
        execute_process(COMMAND "${VELLAMY_STRIP}" --strip-unneeded "${VELLAMY_DESTINATION}/${name}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
