#include "Loom/ScriptPackage.h"

#include <memory>

namespace Loom::Script {
namespace {

// tolua++ gives scripts a box with the bare address. A weak reference is such a box with a watcher, a
// userdata of its own, in the box's table of peers.
using Watcher = WeakRef<const Trackable>;

constexpr const char* kWatcherKey = "Loom::Script::Watcher";

const Watcher* findWatcher(lua_State* state, int index) {
    if (lua_type(state, index) != LUA_TUSERDATA)
        return nullptr;
    lua_getfenv(state, index);
    lua_pushstring(state, kWatcherKey);
    lua_rawget(state, -2);
    const void* watcher = lua_touserdata(state, -1);
    lua_pop(state, 2);
    return static_cast<const Watcher*>(watcher);
}

int destroyWatcher(lua_State* state) {
    std::destroy_at(static_cast<Watcher*>(lua_touserdata(state, 1)));
    return 0;
}

/// To the box on top of the stack.
void attachWatcher(lua_State* state, const Trackable* watched) {
    lua_newtable(state);
    new (lua_newuserdata(state, sizeof(Watcher))) Watcher(watched);
    // A box without peers has the registry in their place, so the key of the metatable must be another.
    if (luaL_newmetatable(state, "Loom::Script::WatcherMetatable")) {
        lua_pushcfunction(state, destroyWatcher);
        lua_setfield(state, -2, "__gc");
    }
    lua_setmetatable(state, -2);
    lua_setfield(state, -2, kWatcherKey);
    lua_setfenv(state, -2);
}

/// Pops a box, and has tolua++ make a new one the next time that it pushes this address.
void retireBox(lua_State* state, void* address) {
    luaL_getmetafield(state, -1, "tolua_ubox");
    lua_pushlightuserdata(state, address);
    lua_pushnil(state);
    lua_rawset(state, -3);
    lua_pop(state, 2);
}

int refuse(int index, const char* type, tolua_Error* error) {
    *error = {index, 0, type};
    return 0;
}

} // namespace

void pushWeak(lua_State* state, void* object, const Trackable* watched, const char* type) {
    tolua_pushusertype(state, object, type);
    if (!object)
        return;
    if (isExpired(state, -1)) { // a new object at an old one's address
        retireBox(state, object);
        tolua_pushusertype(state, object, type);
    }
    if (!findWatcher(state, -1))
        attachWatcher(state, watched);
}

bool isExpired(lua_State* state, int index) {
    const Watcher* watcher = findWatcher(state, index);
    return watcher && !*watcher;
}

void* toUserType(lua_State* state, int index, void* absent) {
    return isExpired(state, index) ? nullptr : tolua_tousertype(state, index, absent);
}

int isUserType(lua_State* state, int index, const char* type, int optional, tolua_Error* error) {
    constexpr int kSelf = 1;
    if (index != kSelf && isExpired(state, index))
        return refuse(index, "an object that still exists", error);
    if (index != kSelf && lua_isnil(state, index))
        return refuse(index, type, error);
    return tolua_isusertype(state, index, type, optional, error);
}

int isText(lua_State* state, int index, int optional, tolua_Error* error) {
    return lua_isnil(state, index) ? refuse(index, "string", error)
                                   : tolua_isstring(state, index, optional, error);
}

} // namespace Loom::Script
