# Puts the compiler's runtime DLLs beside our binaries, so that bin/ runs wherever it is copied. They are shared
# rather than linked in, because exceptions and standard containers cross from one module to another.
set(runtime_names libstdc++-6.dll libwinpthread-1.dll)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    list(APPEND runtime_names libgcc_s_dw2-1.dll)
else()
    list(APPEND runtime_names libgcc_s_seh-1.dll)
endif()
if(PLINTH_CHECKED)
    list(APPEND runtime_names libssp-0.dll)
endif()

file(MAKE_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
foreach(name IN LISTS runtime_names)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${name}
                    OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(copy "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}")
    add_custom_command(OUTPUT "${copy}" COMMAND "${CMAKE_STRIP}" -o "${copy}" "${source}" DEPENDS "${source}" VERBATIM)
    list(APPEND PLINTH_RUNTIME_DLLS "${copy}")
endforeach()
add_custom_target(runtime ALL DEPENDS ${PLINTH_RUNTIME_DLLS})
