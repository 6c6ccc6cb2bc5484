# Turns a tree of media sources into the same tree of game files.
#
#   add_media(<target> <source dir> [<destination under the game folder>])
#
# A source is named after the file it makes, plus an ending that says how:
#
#   X.png.svg     X.png   a picture at the SVG's own width and height
#   X.dds.svg     X.dds   the same as 32-bit ARGB, without mipmaps
#   X.ogg.score   X.ogg   music or a sound from a list of notes; see tools/media/Score.h
#   X.ogg.lavfi   X.ogg   a sound from an ffmpeg filter graph that ends by itself; # starts a comment line
#   X.ogg.movie   X.ogg   a Theora movie from SVG stills; see tools/media/movie.lua
#   X.fnt.font    X.fnt   a bitmap font with its page X.dds; see tools/media/FontRecipe.h
#   X.svg                 nothing: it holds pieces or stills for the others
#
# Every other file but CMakeLists.txt is copied; an XML file only when it is well-formed, an image set
# only when it can be read, and a Lua file only when its syntax is right, or the build names the line of the
# source where it is not. An SVG borrows from any other by relative path and id,
# href="../pieces.svg#oak" or url(../pieces.svg#mist), and is redone when that file changes.

set(GAME_DIR "${PROJECT_BINARY_DIR}/game")

find_program(LUA_PROGRAM lua5.1 REQUIRED)
find_program(LUAC_PROGRAM luac5.1 REQUIRED)

function(add_media target source_dir)
    cmake_path(ABSOLUTE_PATH source_dir NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${source_dir}" "${source_dir}/*")
    list(FILTER sources EXCLUDE REGEX "CMakeLists\\.txt$")

    set(outputs)
    foreach(source IN LISTS sources)
        cmake_path(APPEND source_dir "${source}" OUTPUT_VARIABLE from)
        cmake_path(APPEND GAME_DIR ${ARGN} "${source}" OUTPUT_VARIABLE to)
        _add_media_rule("${from}" "${to}" made)
        list(APPEND outputs ${made})
    endforeach()

    _remove_stale_media(${target} "${outputs}")
    add_custom_target(${target} DEPENDS ${outputs})
    add_dependencies(game ${target})
endfunction()

# Adds the rule for one source, whose mirror image in the game folder is `to`, and lists what it makes in `result`.
function(_add_media_rule from to result)
    cmake_path(REMOVE_EXTENSION to LAST_ONLY OUTPUT_VARIABLE output)
    cmake_path(RELATIVE_PATH from BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE source)
    cmake_path(RELATIVE_PATH output BASE_DIRECTORY "${GAME_DIR}" OUTPUT_VARIABLE name)
    set(tools "${PROJECT_SOURCE_DIR}/tools/media")
    set(work "${PROJECT_BINARY_DIR}/media-work/${name}")
    set(encode ffmpeg -nostdin -v error -y)
    set(vorbis -c:a libvorbis -q:a 4 -fflags +bitexact "${output}") # without the flag, a random stream number

    if(from MATCHES "\\.(png\\.svg|dds\\.svg|ogg\\.movie)$")
        set(rule COMMAND "${LUA_PROGRAM}" "${tools}/render.lua" "${from}" "${output}" "${work}"
                 DEPENDS "${tools}/render.lua" "${tools}/svg.lua" "${tools}/movie.lua" DEPFILE "${work}.d")
    elseif(from MATCHES "\\.ogg\\.score$")
        set(rule COMMAND render-score "${from}" "${work}.pcm"
                 COMMAND ${encode} -f f32le -ar 44100 -ac 2 -i "${work}.pcm" ${vorbis}
                 COMMAND rm "${work}.pcm" DEPENDS render-score)
    elseif(from MATCHES "\\.ogg\\.lavfi$")
        set(rule COMMAND grep -v "^#" "${from}" > "${work}.graph"
                 COMMAND ${encode} -filter_complex_script "${work}.graph" -ar 44100 ${vorbis})
    elseif(from MATCHES "\\.fnt\\.font$")
        cmake_path(REPLACE_EXTENSION output LAST_ONLY dds OUTPUT_VARIABLE page)
        set(rule COMMAND bake-font "${from}" "${output}" "${page}" DEPENDS bake-font)
        list(APPEND output "${page}")
    elseif(from MATCHES "\\.svg$")
        set(${result} "" PARENT_SCOPE)
        return()
    else()
        cmake_path(RELATIVE_PATH to BASE_DIRECTORY "${GAME_DIR}" OUTPUT_VARIABLE name)
        set(output "${to}")
        set(rule COMMAND cp "${from}" "${to}")
        if(from MATCHES "\\.(xml|imageset)$")
            list(PREPEND rule COMMAND packer check "${from}" "${source}")
            list(APPEND rule DEPENDS packer)
        elseif(from MATCHES "\\.lua$")
            list(PREPEND rule COMMAND env -C "${PROJECT_SOURCE_DIR}" "${LUAC_PROGRAM}" -p "${source}")
        endif()
    endif()

    # What errors name in place of the game's copy
    foreach(made IN LISTS output)
        set_property(GLOBAL PROPERTY "MEDIA_SOURCE_${made}" "${source}")
    endforeach()

    cmake_path(GET to PARENT_PATH output_dir)
    cmake_path(GET work PARENT_PATH work_dir)
    add_custom_command(OUTPUT ${output} COMMAND mkdir -p "${output_dir}" "${work_dir}" ${rule} DEPENDS "${from}"
                       COMMENT "Making ${name}" VERBATIM)
    set(${result} "${output}" PARENT_SCOPE)
endfunction()

# The game finds layouts, fonts and strings by pattern, so a file whose source is gone has to go too.
function(_remove_stale_media target outputs)
    set(stale ${MEDIA_OUTPUTS_${target}})
    list(REMOVE_ITEM stale ${outputs} "")
    if(stale)
        file(REMOVE ${stale})
    endif()
    set(MEDIA_OUTPUTS_${target} "${outputs}" CACHE INTERNAL "")
endfunction()
