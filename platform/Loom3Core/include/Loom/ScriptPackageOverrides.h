#pragma once

// Included ahead of the code that tolua++ generates, and nowhere else: it routes that code's calls through
// the engine's checks.

#include "Loom/Math.h"
#include "Loom/ScriptPackage.h"

namespace Loom::Script {

/// The generated code casts a number to the argument's type, which for an int is undefined beyond its range.
struct Number {
    lua_Number value;

    explicit operator float() const { return static_cast<float>(value); }
    explicit operator int() const { return Math::truncate(static_cast<float>(std::trunc(value))); }
};

} // namespace Loom::Script

#define tolua_function(state, name, function) tolua_function(state, name, Loom::Script::guarded<function>)
#define tolua_isusertype Loom::Script::isUserType
#define tolua_tonumber(...)                                                                                  \
    Loom::Script::Number {                                                                                   \
        tolua_tonumber(__VA_ARGS__)                                                                          \
    }
#define tolua_tousertype Loom::Script::toUserType
