# Compiler and linker options of every target, and the helpers that the folders' lists share.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")

function(add_cxx_options)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${ARGN}>")
endfunction()

# Records are filled with designated initialisers that leave the rest zero.
add_cxx_options(-Wall -Wextra -Wshadow=local -Werror -Wno-missing-field-initializers)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The x87 unit's excess precision would round prices differently from the 64-bit build that the tests run.
    add_cxx_options(-msse2 -mfpmath=sse)
endif()

if(PLINTH_CHECKED)
    # Alignment is exempt: the host's records are packed and put wide text at odd offsets.
    add_cxx_options(-fsanitize=undefined,float-cast-overflow -fno-sanitize=alignment,vptr
                    -fsanitize-undefined-trap-on-error -fstack-protector-strong -Wa,-mbig-obj)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fstack-protector-strong)
else()
    add_link_options(-s)
endif()

# Sets `out` to every C++ source below the current folder: the one source list of all builds.
function(plinth_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Only the checked build precompiles the system headers; the others prove that each file includes what it uses.
function(plinth_precompile target)
    if(PLINTH_CHECKED)
        target_precompile_headers(${target} PRIVATE <windows.h> <algorithm> <array> <functional> <map> <memory>
                                  <optional> <set> <span> <string> <string_view> <unordered_map> <vector> ${ARGN})
    endif()
endfunction()
