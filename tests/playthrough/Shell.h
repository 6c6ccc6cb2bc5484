#pragma once

#include <string>

namespace Shell {

/// Returns what the command wrote to its standard output. Throws when it fails.
std::string run(const std::string& command);

/// As one word of a command.
std::string quote(const std::string& text);

} // namespace Shell
