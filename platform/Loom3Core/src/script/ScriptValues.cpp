/*
 * Converts between the engine's texts and values on the Lua stack. pushValue() guesses the Lua
 * type from the text, and toText() goes the other way for booleans, numbers, strings and vectors,
 * throwing for anything else. A string that looks like a number or a boolean therefore does not
 * come back from such a round trip as a string.
 */
#include "script/ScriptValues.h"

#include "Loom/Exception.h"
#include "Loom/GameObject.h"
#include "Loom/ScriptPackage.h"

#include <charconv>
#include <cmath>

namespace Loom::Script {
namespace {

template <class T>
const T* asUserType(lua_State* state, int index, const char* type) {
    tolua_Error error;
    const bool matches = tolua_isusertype(state, index, type, 0, &error);
    return matches ? static_cast<const T*>(tolua_tousertype(state, index, nullptr)) : nullptr;
}

} // namespace

void pushValue(lua_State* state, const std::string& text) {
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);

    // The whole text must be a number: "12" is pushed as one, but "12px" stops early and stays a
    // string. "inf" and "nan" parse but are not finite, so they stay strings too, as does an empty
    // text.
    if (text == "true" || text == "false")
        lua_pushboolean(state, text == "true");
    else if (error == std::errc() && stop == end && std::isfinite(number))
        lua_pushnumber(state, number);
    else
        lua_pushlstring(state, text.data(), text.size());
}

void pushGameObject(lua_State* state, GameObject* object) {
    pushWeak<GameObject>(state, object, "Loom::GameObject");
}

std::string toText(lua_State* state, int index) {
    if (index == kAbsent)
        throw Exception("the value is missing");
    if (lua_isboolean(state, index))
        return toString(lua_toboolean(state, index) != 0);
    // lua_isstring() also accepts numbers, which lua_tostring() then turns into text.
    if (lua_isstring(state, index))
        return lua_tostring(state, index);
    if (const auto* vector = asUserType<Vector2>(state, index, "const Loom::Vector2"))
        return toString(*vector);
    if (const auto* vector = asUserType<Vector4>(state, index, "const Loom::Vector4"))
        return toString(*vector);
    throw Exception(std::string("expected a boolean, a number, a string or a vector, not ") +
                    luaL_typename(state, index));
}

} // namespace Loom::Script
