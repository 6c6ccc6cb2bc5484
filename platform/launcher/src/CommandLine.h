#pragma once

#include "Loom/ApplicationOptions.h"

#include <span>
#include <stdexcept>

namespace Launcher {

/// The program was called wrongly.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion };

    static const char* const kHelp;

    Action action = Action::Play;
    /// A folder that was not given is empty.
    Loom::ApplicationOptions options;

    /// Throws UsageError.
    static CommandLine parse(std::span<char*> arguments);
};

} // namespace Launcher
