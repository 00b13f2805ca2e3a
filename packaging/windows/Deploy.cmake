# What windeployqt does, for a cross build where it cannot run: puts beside the program the Qt
# plugins it loads (the windows platform, the windowsvista style, the JPEG and icon image
# formats) and every DLL the program and those plugins need that Windows does not provide: Qt's
# own and the MinGW-w64 runtime.
set(plugins
    platforms Qt6::QWindowsIntegrationPlugin
    styles Qt6::QWindowsVistaStylePlugin
    imageformats Qt6::QJpegPlugin
    imageformats Qt6::QICOPlugin)
set(modules "")
while(plugins)
    list(POP_FRONT plugins kind plugin)
    install(FILES "$<TARGET_FILE:${plugin}>" DESTINATION "${CMAKE_INSTALL_BINDIR}/${kind}")
    string(APPEND modules " \"$<TARGET_FILE:${plugin}>\"")
endwhile()

set(directories " \"$<TARGET_FILE_DIR:Qt6::Core>\"")
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(runtime_dir "${runtime_path}" DIRECTORY)
    string(APPEND directories " \"${runtime_dir}\"")
endforeach()
find_program(VELLAMY_PE_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)

install(CODE "
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${VELLAMY_PE_OBJDUMP}\")
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES \"$<TARGET_FILE:vellamy-oracle>\"
        MODULES ${modules}
        DIRECTORIES ${directories}
        PRE_EXCLUDE_REGEXES \"^api-ms-\" \"^ext-ms-\"
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR unresolved
        CONFLICTING_DEPENDENCIES_PREFIX conflicting)
    if(conflicting_FILENAMES)
        message(FATAL_ERROR \"More than one copy of: \${conflicting_FILENAMES}\")
    endif()
    # What is not found here comes with Windows (kernel32.dll, user32.dll and the like).
    message(STATUS \"Left to Windows: \${unresolved}\")
    file(INSTALL \${resolved} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
")
