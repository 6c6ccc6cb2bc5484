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

# Compiles all the headers that a library exports in one file: no two of them may declare a class each its own way.
function(add_header_check library)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/include" include/*.h)
    list(TRANSFORM headers REPLACE "^(.+)$" "#include \"\\1\"")
    list(JOIN headers "\n" includes)
    file(CONFIGURE OUTPUT "${library}Headers.cpp" CONTENT "${includes}\n")
    add_library(${library}Headers OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${library}Headers.cpp")
    # What the library compiles with, as a header may need one of its private dependencies.
    target_link_libraries(${library}Headers PRIVATE ${library} $<TARGET_PROPERTY:${library},LINK_LIBRARIES>)
endfunction()

# A shared library <name>.so, made of the sources under src/, that exports the headers under include/.
function(add_game_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp)
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_include_directories(${name} PRIVATE src)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/include")
        target_include_directories(${name} PUBLIC include)
        if(MARROWFIELD_TESTS)
            add_header_check(${name})
        endif()
    endif()
    add_dependencies(game ${name})
    if(MARROWFIELD_FUZZ)
        target_compile_options(${name} PRIVATE -fsanitize-coverage=trace-pc,trace-cmp)
        target_link_libraries(${name} PRIVATE FuzzCoverage)
    endif()
endfunction()
