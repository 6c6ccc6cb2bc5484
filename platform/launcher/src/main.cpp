/*
 * Starts the game, or prints the help or version, and turns every outcome into an exit status.
 * main() parses the arguments and hands them to carryOut(); play() fills in the folders that were
 * not given, picks the plug-ins and runs the application. Errors travel as exceptions up to
 * main(), which reports them through fail().
 */
#include "CommandLine.h"

#include "Loom/Application.h"
#include "Loom/SettingsManager.h"
#include "Loom/StringUtil.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace Launcher {
namespace {

namespace fs = std::filesystem;

constexpr int kExitWrongUsage = 2;

/// The build puts the game folder beside the folder of the program.
fs::path getDefaultGameDirectory() {
    // Goes by the program's real place, not the working directory: /opt/m/bin/marrowfield gives
    // /opt/m/game.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
}

fs::path getDefaultUserDirectory() {
    // A variable that is set but empty counts as unset, or the folder would become relative to the
    // working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "marrowfield";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/marrowfield";
    throw std::runtime_error("HOME is not set: name a folder for settings and saves with --user-dir");
}

/// A game folder may list its own in "plugins.cfg": one name a line, # starts a comment line.
std::vector<std::string> getPlugins(const fs::path& gameDirectory) {
    std::ifstream file(gameDirectory / "plugins.cfg");
    // Only a file that cannot be opened brings the default plug-ins; an empty one means no
    // plug-ins at all.
    if (!file)
        return {"Plugin_ZoneTreeSceneManager", "Plugin_WickerGUISystem", "Plugin_Marrowfield"};

    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) {
        // The order of the lines is kept. A # after a name does not start a comment but stays part
        // of the name.
        if (const auto name = Loom::StringUtil::trim(line); !name.empty() && !name.starts_with('#'))
            names.emplace_back(name);
    }
    return names;
}

void play(Loom::ApplicationOptions options) {
    if (options.gameDirectory.empty())
        options.gameDirectory = getDefaultGameDirectory();
    if (options.userDirectory.empty())
        options.userDirectory = getDefaultUserDirectory();
    // Must follow the choice of the game folder, as plugins.cfg is looked for there.
    options.plugins = getPlugins(options.gameDirectory);

    Loom::Application application(std::move(options));
    application.start();
    application.run();
}

void carryOut(const CommandLine& line) {
    switch (line.action) {
    case CommandLine::Action::Play:
        play(line.options);
        break;
    case CommandLine::Action::ShowHelp:
        std::cout << CommandLine::kHelp;
        break;
    case CommandLine::Action::ShowVersion:
        std::cout << "Marrow Field " MARROWFIELD_VERSION "\n";
        break;
    }
}

/// Says why in one line, and returns the status.
int fail(int status, const std::string& reason) {
    // A reason may span several lines; joining them keeps the promise of one line.
    std::cerr << "marrowfield: " << Loom::StringUtil::simplifyWhiteSpace(reason) << '\n';
    return status;
}

} // namespace
} // namespace Launcher

int main(int argc, char** argv) {
    using namespace Launcher;
    try {
        // Skips argv[0], the program's name, so argc must be at least 1.
        carryOut(CommandLine::parse({argv + 1, argv + argc}));
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        return fail(kExitWrongUsage, error.what() + std::string("; see marrowfield --help"));
    } catch (const Loom::BadOverrideException& error) {
        // A bad --set can pass the parser and come to light only in the application, yet it is
        // still wrong usage. This handler has to stand before the one for std::exception.
        return fail(kExitWrongUsage, std::string("--set: ") + error.what());
    } catch (const std::exception& error) {
        return fail(EXIT_FAILURE, error.what());
    }
}
