#pragma once

// Between Lua's values and the text forms in which the engine keeps properties and variables.

#include <string>

struct lua_State;

namespace Loom {
class GameObject;
}

namespace Loom::Script {

/// The index that tolua++ gives for an argument that was left out.
constexpr int kAbsent = 0;

/// A boolean or a number if the text is one, else the string.
void pushValue(lua_State* state, const std::string& text);
void pushGameObject(lua_State* state, GameObject* object);

/// Of a boolean, a number, a string or a vector. Throws for anything else.
std::string toText(lua_State* state, int index);

} // namespace Loom::Script
