#pragma once

// Included ahead of the code that tolua++ generates, and nowhere else: it routes that code's calls through
// the engine's checks.

#include "Loom/ScriptPackage.h"

#define tolua_function(state, name, function) tolua_function(state, name, Loom::Script::guarded<function>)
#define tolua_isusertype Loom::Script::isUserType
#define tolua_tousertype Loom::Script::toUserType
