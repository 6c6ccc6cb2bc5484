# How our own code is compiled, and where it goes.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The plug-ins lie beside the program.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Werror -fno-semantic-interposition)
# With --no-undefined a library can call only what it links, so calls go one way.
add_link_options(-fuse-ld=mold LINKER:--no-undefined)

if(MARROWFIELD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every program links this, as the sanitizers look for their defaults in the program itself.
add_library(SanitizerDefaults INTERFACE)
if(MARROWFIELD_SANITIZE)
    target_sources(SanitizerDefaults INTERFACE "${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp")
    target_link_options(SanitizerDefaults INTERFACE "LINKER:--export-dynamic-symbol=__*san_default_*")
endif()

# A shared library <name>.so, made of the sources under src/, that exports the headers under include/.
function(add_game_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp)
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_include_directories(${name} PRIVATE src)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/include")
        target_include_directories(${name} PUBLIC include)
    endif()
    add_dependencies(game ${name})
endfunction()
