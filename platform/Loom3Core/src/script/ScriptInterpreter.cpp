/*
 * Owns the Lua state and runs script code and script functions in it. Work that can fail goes
 * through runProtected(), which lets Lua call it as a C function, so that Lua errors and
 * exceptions end there as a logged message and a false result. The lambdas may therefore leave
 * values on the stack, since Lua clears their frame. Function names may be paths with dots, and
 * event handlers get the object concerned and the sender's name as arguments.
 */
#include "Loom/ScriptInterpreter.h"

#include "Loom/Application.h"
#include "Loom/LevelManager.h"
#include "Loom/Logging.h"
#include "Loom/ScriptPackage.h"
#include "Loom/StringUtil.h"
#include "script/ScriptFunctions.h"
#include "script/ScriptValues.h"

#include <cerrno>
#include <cstdio>
#include <functional>

int tolua_Loom_open(lua_State* state);

namespace Loom {
namespace {

using Work = std::function<void()>;

// lua_cpcall hands over the pointer as the only argument. It points to a parameter of
// runProtected(), which outlives the call.
int runWork(lua_State* state) {
    (*static_cast<const Work*>(lua_touserdata(state, 1)))();
    return 0;
}

/// Pushes what a path with dots leads to, or nil.
void pushByPath(lua_State* state, const std::string& path) {
    // The stack grows by exactly one value: each step pushes the next value and removes the table
    // below it. For "Door.onOpen" that is the globals, then Door, then onOpen. Once a step meets
    // something that is not a table, the rest of the path gives nil.
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    for (const std::string& key : StringUtil::split(path, '.')) {
        if (lua_istable(state, -1))
            lua_getfield(state, -1, key.c_str());
        else
            lua_pushnil(state);
        lua_remove(state, -2);
    }
}

void pushFunction(lua_State* state, const std::string& path) {
    pushByPath(state, path);
    if (!lua_isfunction(state, -1))
        throw Exception("there is no script function '" + path + "'");
}

void pushArgument(lua_State* state, const ScriptInterpreter::Argument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument))
        lua_pushstring(state, text->c_str());
    else
        Script::pushGameObject(state, std::get<GameObject*>(argument));
}

GameObject* getConcernedObject(const EventArgs& args) {
    // Arguments that name an object take precedence over the sender, even if that object is null
    // or no GameObject. Otherwise the sender is looked up by name among the levels' objects, so a
    // sender that is not one of them gives null.
    if (const auto* objectArgs = dynamic_cast<const ObjectEventArgs*>(&args))
        return dynamic_cast<GameObject*>(objectArgs->getObject());
    return args.getSender() ? LevelManager::getInstance().getGameObjectByName(args.getSender()->getName())
                            : nullptr;
}

std::string getSenderName(const EventArgs& args) {
    return args.getSender() ? args.getSender()->getNameAsString() : "";
}

} // namespace

// A handler that fails fails again at each click, so the terminal gets each error once; the log gets them
// all.
void ScriptInterpreter::reportError(std::string_view source, const std::string& message) const {
    logDebugError(source, message);
    // insert() reports true only for a message that was not in the set yet.
    if (mReportedErrors.insert(message).second)
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
}

/// Runs the work on a stack frame of its own. False, with a line in the log, when it ends in an error.
bool ScriptInterpreter::runProtected(Work work) const {
    lua_State* state = mState.get();
    if (lua_cpcall(state, Script::guarded<runWork>, &work) == 0)
        return true;
    // Copied before the pop, after which Lua is free to collect the string. An error value can
    // also be a table or nil, which has no text to show.
    const std::string message =
        lua_isstring(state, -1) ? lua_tostring(state, -1) : "an error without a message";
    lua_pop(state, 1);
    reportError("Loom::ScriptInterpreter", StringUtil::simplifyWhiteSpace(message));
    return false;
}

ScriptInterpreter::ScriptInterpreter() : mState(luaL_newstate(), lua_close) {
    lua_State* state = mState.get();
    luaL_openlibs(state);
    tolua_Loom_open(state);

    tolua_pushusertype(state, Application::getInstancePtr(), "Loom::Application");
    lua_setglobal(state, "App");
    Script::pushQuests(state);
    lua_setglobal(state, "Quests");
}

bool ScriptInterpreter::executeString(const std::string& text) {
    // The code serves as its own chunk name, so error messages quote its beginning.
    return executeChunk(text, text);
}

bool ScriptInterpreter::executeScriptFile(const std::string& resourceName) try {
    // The '@' tells Lua that the rest is a file name, so messages show the name and the line. The
    // handler below is for a file that cannot be loaded; errors in the script itself are dealt
    // with in executeChunk().
    return executeChunk(OgreResourceLoader().loadRawData(resourceName), "@" + resourceName);
} catch (const Exception& error) {
    reportError("Loom::ScriptInterpreter::executeScriptFile", error.what());
    return false;
}

bool ScriptInterpreter::executeChunk(const std::string& code, const std::string& chunkName) {
    lua_State* state = mState.get();
    return runProtected([&] {
        // A failed load leaves its message on top of the stack, where lua_error() picks it up.
        if (luaL_loadbuffer(state, code.data(), code.size(), chunkName.c_str()) != 0)
            lua_error(state);
        lua_call(state, 0, 0);
    });
}

bool ScriptInterpreter::hasFunction(const std::string& name) const {
    lua_State* state = mState.get();
    bool found = false;
    runProtected([&] {
        pushByPath(state, name);
        found = lua_isfunction(state, -1);
    });
    return found;
}

// Returns what the script function returned, by Lua's rule that only nil and false are false; 0
// and "" thus count as true. An error gives false as well, so the result does not tell whether the
// function ran.
bool ScriptInterpreter::callFunction(const std::string& name, std::initializer_list<Argument> arguments,
                                     const ScriptObjectProxy* proxy) {
    lua_State* state = mState.get();
    bool result = false;
    runProtected([&] {
        pushFunction(state, proxy ? proxy->name.toString() + "." + name : name);
        // The function's place is kept to count the arguments later. With a proxy and two
        // arguments, the function at 2 and the top at 5 make 5 - 2 = 3.
        const int function = lua_gettop(state);
        // The proxy's table goes first, as the self of a function written with a colon.
        if (proxy)
            pushByPath(state, proxy->name.toString());
        for (const Argument& argument : arguments)
            pushArgument(state, argument);
        lua_call(state, lua_gettop(state) - function, 1);
        result = lua_toboolean(state, -1);
    });
    return result;
}

// True means that the function ran without an error, whatever it returned. An empty text calls it
// without an argument, and "5" reaches it as a number.
bool ScriptInterpreter::callFunctionWithValue(const std::string& name, const std::string& text) {
    lua_State* state = mState.get();
    return runProtected([&] {
        pushFunction(state, name);
        if (!text.empty())
            Script::pushValue(state, text);
        lua_call(state, text.empty() ? 0 : 1, 0);
    });
}

bool ScriptInterpreter::executeScriptedEventHandlerAlias(const ObjectName& alias, const EventArgs& args) {
    return callFunction(alias.toString(), {getConcernedObject(args), getSenderName(args)});
}

bool ScriptInterpreter::executeScriptedEventHandlerAlias(const ScriptObjectProxy& proxy,
                                                         const ObjectName& alias, const EventArgs& args) {
    return callFunction(alias.toString(), {getConcernedObject(args), getSenderName(args)}, &proxy);
}

} // namespace Loom
