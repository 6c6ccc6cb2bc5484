/*
 * Turns the program's arguments into an action and the options for the application. They are read
 * from left to right, and the first unusable one ends the parsing with a UsageError. When a
 * folder, a setting or an action is given twice, the later one counts.
 */
#include "CommandLine.h"

#include "Loom/StringUtil.h"

namespace Launcher {
namespace {

void addSetting(Loom::ApplicationOptions& options, const std::string& assignment) {
    const auto [key, value] = Loom::StringUtil::parseCommand(assignment);
    // Only the form is checked here: "fullscreen" fails for want of "=", while an unknown key
    // passes.
    if (key.empty() || !Loom::StringUtil::contains(assignment, "="))
        throw UsageError("--set needs key=value, not '" + assignment + "'");
    options.settings[key] = value;
}

} // namespace

const char* const CommandLine::kHelp = R"(Usage: marrowfield [options]

  --game-dir DIR    the game to play (default: the one that was built with this program)
  --user-dir DIR    where settings, saves/ and logs/ go (default: $XDG_DATA_HOME/marrowfield)
  --set KEY=VALUE   a setting, for this run only: window_size=1024x768, fullscreen=true,
                    game_mode=NoSplash ...
  --help            show this text
  --version         show the version
)";

CommandLine CommandLine::parse(std::span<char*> arguments) {
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Advances the loop's own iterator, so the value is not read as an option afterwards. It
        // takes whatever follows: "--user-dir --help" names a folder "--help".
        const auto takeValue = [&]() -> std::string {
            // An empty value counts as none, since an empty folder in the options means that it
            // was not given.
            if (next == arguments.end() || **next == '\0')
                throw UsageError(option + " needs a value");
            return *next++;
        };

        if (option == "--game-dir")
            line.options.gameDirectory = takeValue();
        else if (option == "--user-dir")
            line.options.userDirectory = takeValue();
        else if (option == "--set")
            addSetting(line.options, takeValue());
        else if (option == "--help")
            line.action = Action::ShowHelp;
        else if (option == "--version")
            line.action = Action::ShowVersion;
        else
            throw UsageError("unknown option '" + option + "'");
    }
    return line;
}

} // namespace Launcher
