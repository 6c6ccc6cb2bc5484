# Packs the loose files that add_media has made into the release layout, in the same game folder.
#
#   add_release_layout(<target> <media target>...)
#
#   media/levels/L/, media-src/levels/L/   media/levels/L.dat
#       L.*.level.xml                          L.level.bin in it
#       L.lua                                  L.script.bin in it
#   media/localized/LANGUAGE/              media/LANGUAGE.dat
#   media/shared/                          media/shared.dat, which media-release.cfg names
#   media/*                                stay where they are: both layouts look there
#
# Wherever they lie in the last two:
#
#   levels.xml, Marrowfield.lua            media/levels.bin, media/Marrowfield.bin
#   *.quest_manager.xml                    media/quests.bin
#   *.conversation.xml, *.cutscene.xml     media/conversations.bin, media/cutscenes.bin
#   X.description.xml                      media/X.bin
#
# An archive is a zip without folders. It is made anew from the files that have a source, never from what
# a folder happens to hold.

find_program(LUAC_PROGRAM luac5.1 REQUIRED)
cmake_path(SET MAKE_ARCHIVE_PROGRAM NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../tools/packer/make-archive")

# The helpers take paths within the game folder, and add what they make to the caller's `packed`.
function(add_release_layout target)
    set(files)
    foreach(media IN LISTS ARGN)
        foreach(file IN LISTS MEDIA_OUTPUTS_${media})
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${GAME_DIR}")
            list(APPEND files "${file}")
        endforeach()
    endforeach()
    list(SORT files)
    _require_unique_names(${files})

    set(packed)
    _pack_levels(${files})
    _pack_languages(${files})
    _pack_shared_media(${files})
    file(CONFIGURE OUTPUT "${GAME_DIR}/media-release.cfg" CONTENT "[General]\nZip=media/shared.dat\n")

    _remove_stale_media(${target} "${packed}")
    add_custom_target(${target} DEPENDS ${packed})
    add_dependencies(${target} ${ARGN})
    add_dependencies(game ${target})
endfunction()

# Of two files with one name, each layout might find another. Only one language is in use at a time.
function(_require_unique_names)
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        set(other "${first_${name}}")
        if(NOT other)
            set("first_${name}" "${file}")
        elseif(NOT (file MATCHES "^media/localized/" AND other MATCHES "^media/localized/"))
            message(FATAL_ERROR "Two files of the game have the same name: ${other} and ${file}")
        endif()
    endforeach()
endfunction()

function(_pack_levels)
    _list_folders(levels "media(-src)?/levels" ${ARGN})
    foreach(level IN LISTS levels)
        set(files ${ARGN})
        list(FILTER files INCLUDE REGEX "^media(-src)?/levels/${level}/")
        _take(descriptions files "\\.level\\.xml$")
        _take(script files "/${level}\\.lua$")

        set(binary "../media-work/release/${level}")
        _pack(level "${binary}.level.bin" ${descriptions})
        list(APPEND files "${binary}.level.bin")
        if(script)
            _compile_script("${binary}.script.bin" "${script}")
            list(APPEND files "${binary}.script.bin")
        endif()
        _archive("media/levels/${level}.dat" ${files})
    endforeach()
    return(PROPAGATE packed)
endfunction()

function(_pack_languages)
    _list_folders(languages "media/localized" ${ARGN})
    foreach(language IN LISTS languages)
        set(files ${ARGN})
        list(FILTER files INCLUDE REGEX "^media/localized/${language}/")
        _archive("media/${language}.dat" ${files})
    endforeach()
    return(PROPAGATE packed)
endfunction()

function(_pack_shared_media)
    set(files ${ARGN})
    list(FILTER files INCLUDE REGEX "^media/([^/]+$|shared/)")

    _take(sources files "/levels\\.xml$")
    if(sources)
        _pack(levels media/levels.bin ${sources})
    endif()
    _take(sources files "/Marrowfield\\.lua$")
    if(sources)
        _compile_script(media/Marrowfield.bin ${sources})
    endif()
    _take(sources files "\\.quest_manager\\.xml$")
    _pack(quests media/quests.bin ${sources})
    _take(sources files "\\.conversation\\.xml$")
    _pack(conversations media/conversations.bin ${sources})
    _take(sources files "\\.cutscene\\.xml$")
    _pack(cutscenes media/cutscenes.bin ${sources})
    _take(sources files "\\.description\\.xml$")
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "^.*/(.+)\\.description\\.xml$" "media/\\1.bin" output "${source}")
        _pack(object "${output}" "${source}")
    endforeach()

    list(FILTER files INCLUDE REGEX "^media/shared/")
    _archive(media/shared.dat ${files})
    return(PROPAGATE packed)
endfunction()

# The names of the folders in `parent`, a pattern, that hold any of the files.
function(_list_folders result parent)
    list(FILTER ARGN INCLUDE REGEX "^${parent}/[^/]+/")
    list(TRANSFORM ARGN REPLACE "^[^/]+/[^/]+/([^/]+)/.*$" "\\1")
    list(REMOVE_DUPLICATES ARGN)
    set(${result} ${ARGN} PARENT_SCOPE)
endfunction()

# Moves what matches out of the list `from` into the list `to`.
function(_take to from pattern)
    set(${to} ${${from}})
    list(FILTER ${to} INCLUDE REGEX "${pattern}")
    list(FILTER ${from} EXCLUDE REGEX "${pattern}")
    return(PROPAGATE ${to} ${from})
endfunction()

# Each source goes to the packer as FILE=SOURCE, so that its errors name the file that add_media made it from.
function(_pack kind output)
    cmake_path(GET output FILENAME name)
    set(named)
    foreach(file IN LISTS ARGN)
        get_property(source GLOBAL PROPERTY "MEDIA_SOURCE_${GAME_DIR}/${file}")
        list(APPEND named "${file}=${source}")
    endforeach()
    _add_packing_rule("${output}" "${ARGN}" DEPENDS packer
                      COMMAND packer "${PROJECT_BINARY_DIR}/media-work/packer/${name}" ${kind} "${output}" ${named})
    return(PROPAGATE packed)
endfunction()

# In the script's own folder, so that errors name it as they name the loose file.
function(_compile_script output script)
    cmake_path(GET script PARENT_PATH folder)
    cmake_path(GET script FILENAME name)
    _add_packing_rule("${output}" "${script}"
                      COMMAND env -C "${folder}" "${LUAC_PROGRAM}" -o "${GAME_DIR}/${output}" "${name}")
    return(PROPAGATE packed)
endfunction()

function(_archive output)
    _add_packing_rule("${output}" "${ARGN}" DEPENDS "${MAKE_ARCHIVE_PROGRAM}"
                      COMMAND "${MAKE_ARCHIVE_PROGRAM}" "${output}" ${ARGN})
    return(PROPAGATE packed)
endfunction()

# Each command names all its sources, so it is also run again when one of them has gone.
function(_add_packing_rule output sources)
    cmake_path(ABSOLUTE_PATH output BASE_DIRECTORY "${GAME_DIR}" NORMALIZE)
    cmake_path(GET output PARENT_PATH folder)
    cmake_path(GET output FILENAME name)
    list(TRANSFORM sources PREPEND "${GAME_DIR}/")
    add_custom_command(OUTPUT "${output}" COMMAND mkdir -p "${folder}" ${ARGN} DEPENDS ${sources}
                       WORKING_DIRECTORY "${GAME_DIR}" COMMENT "Packing ${name}" VERBATIM)
    set(packed ${packed} "${output}" PARENT_SCOPE)
endfunction()
