#pragma once

// Short ways to write a line to the default logs. The source is the qualified name of the function.

#include <string_view>

namespace Loom {

void logError(std::string_view source, std::string_view message);
void logNotice(std::string_view source, std::string_view message);
void logProgress(std::string_view source, std::string_view message);

/// To the debug log: a problem with a game's scripts or saves.
void logDebugError(std::string_view source, std::string_view message);

} // namespace Loom
