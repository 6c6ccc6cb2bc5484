#pragma once

// What the code that tolua++ generates is compiled with; see add_script_package in cmake/Scripting.cmake.

#include "Loom/ObjectName.h"
#include "Loom/WeakRef.h"

#include <OgreVector.h>
#include <lua.hpp>
#include <tolua++.h>

#include <exception>
#include <string>

namespace Loom {

// The names under which scripts know these types.
using Vector2 = Ogre::Vector2;
using Vector4 = Ogre::Vector4;

} // namespace Loom

namespace Loom::Script {

/// Pushes a reference that turns invalid when the object is destroyed; nil for null.
void pushWeak(lua_State* state, void* object, const Trackable* watched, const char* type);

template <class T>
void pushWeak(lua_State* state, void* object, const char* type) {
    pushWeak(state, object, static_cast<T*>(object), type);
}

/// Whether the value is a weak reference whose object is gone.
bool isExpired(lua_State* state, int index);

/// Like tolua_tousertype, but null for an object that is gone.
void* toUserType(lua_State* state, int index, void* absent);
/// Like tolua_isusertype, but neither nil nor an object that is gone passes, except as self.
int isUserType(lua_State* state, int index, const char* type, int optional, tolua_Error* error);
/// Like tolua_isstring, but nil does not pass.
int isText(lua_State* state, int index, int optional, tolua_Error* error);

/// Turns a C++ exception into a Lua error with its message.
template <lua_CFunction kFunction>
int guarded(lua_State* state) {
    try {
        return kFunction(state);
    } catch (const std::exception& exception) {
        return luaL_error(state, "%s", exception.what());
    }
}

} // namespace Loom::Script
