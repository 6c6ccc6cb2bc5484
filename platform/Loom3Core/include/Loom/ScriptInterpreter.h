#pragma once

#include "Loom/EventArgs.h"
#include "Loom/ScriptObjectProxy.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct lua_State;

namespace Loom {

class GameObject;

/// The Lua state, with the engine's bindings. A script's error is logged to the debug log with its file
/// and line, the call gives false, and the game goes on. Each error also goes to standard error, the first
/// time that it happens. Calls may nest.
class ScriptInterpreter {
public:
    /// A game object, which may be null, or a string.
    using Argument = std::variant<GameObject*, std::string>;

    ScriptInterpreter();

    lua_State* getLuaState() const { return mState.get(); }

    bool executeString(const std::string& text);
    /// The resource may be source text or the output of luac.
    bool executeScriptFile(const std::string& resourceName);

    /// A function's name is a global, or a path with dots such as "forest.onEnter".
    bool hasFunction(const std::string& name) const;
    /// Whether the function ran and returned true. With a proxy it is called as a method of that object.
    bool callFunction(const std::string& name, std::initializer_list<Argument> arguments = {},
                      const ScriptObjectProxy* proxy = nullptr);
    /// Its one argument is the boolean, number or string with that text form; nil for an empty text.
    bool callFunctionWithValue(const std::string& name, const std::string& text);

    /// Calls the function with the game object that the event concerns (that of ObjectEventArgs, else the
    /// one named like the sender, else nil) and the sender's name. True means that it handled the event.
    bool executeScriptedEventHandlerAlias(const ObjectName& alias, const EventArgs& args);
    bool executeScriptedEventHandlerAlias(const ScriptObjectProxy& proxy, const ObjectName& alias,
                                          const EventArgs& args);

private:
    bool executeChunk(const std::string& code, const std::string& chunkName);
    bool runProtected(std::function<void()> work) const;
    void reportError(std::string_view source, const std::string& message) const;

    std::unique_ptr<lua_State, void (*)(lua_State*)> mState;
    mutable std::set<std::string> mReportedErrors;
};

} // namespace Loom
