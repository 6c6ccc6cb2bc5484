pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.1-c++) # the C build's errors would skip destructors
find_program(TOLUA_PROGRAM tolua++5.1 REQUIRED)
find_library(TOLUA_LIBRARY tolua++5.1 REQUIRED)

# Generates Lua bindings from a tolua++ package file and compiles them into the target, which opens them with
# `int tolua_<name>_open(lua_State*)`.
#
#   add_script_package(<target> <name> <file.pkg> [WEAK_TYPES <class>...])
#
# In the bindings a C++ exception becomes a Lua error, and so does nil where an object is expected. Scripts hold
# game objects and the WEAK_TYPES, which derive from Loom::Trackable, weakly: using one that is gone is a Lua error.
function(add_script_package target name package)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "WEAK_TYPES")
    cmake_path(ABSOLUTE_PATH package)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/tolua_${name}.cpp")
    set(hooks "${CMAKE_CURRENT_BINARY_DIR}/tolua_${name}.lua")

    set(lines "")
    foreach(type Loom::GameObject ${arg_WEAK_TYPES})
        string(APPEND lines "_push_functions['${type}'] = 'Loom::Script::pushWeak<${type}>'\n")
    endforeach()
    file(CONFIGURE OUTPUT "${hooks}" CONTENT "${lines}")

    add_custom_command(OUTPUT "${source}" COMMAND "${TOLUA_PROGRAM}" -n ${name} -L "${hooks}" -o "${source}" "${package}"
                       DEPENDS "${package}" "${hooks}" COMMENT "Generating the Lua package ${name}" VERBATIM)
    set_source_files_properties("${source}" PROPERTIES COMPILE_OPTIONS "-w;-include;Loom/ScriptPackageOverrides.h")
    target_sources(${target} PRIVATE "${source}")
    target_link_libraries(${target} PRIVATE "${TOLUA_LIBRARY}" PkgConfig::Lua)
endfunction()
