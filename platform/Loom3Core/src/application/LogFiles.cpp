/*
 * Points both default logs at one shared writer for as long as the object lives, and cleans up a
 * game's own logs at the end.
 */
#include "application/LogFiles.h"

#include "Loom/LogManager.h"

#include <array>

namespace Loom {
namespace {

std::array<Log*, 2> getDefaultLogs() {
    return {&LogManager::getDefaultLog(), &LogManager::getDefaultDebugLog()};
}

} // namespace

LogFiles::LogFiles(const std::filesystem::path& folder)
    : mFolder(folder),
      mWriter(makePtr<PlainTextLogListener>("the game goes on without it; choose another user folder with "
                                            "--user-dir")) {
    std::error_code ignored; // without a previous log there is nothing to keep
    // Done before the logs get their path, so the old file is moved away before this run writes.
    // An older "game.log.1" is replaced.
    std::filesystem::rename(folder / "game.log", folder / "game.log.1", ignored);
    for (Log* log : getDefaultLogs()) {
        log->setFilePath(folder / "game");
        log->addListener(mWriter);
    }
}

LogFiles::~LogFiles() {
    // Logged while the writer is still attached, or the line would miss the file.
    logProgress("Loom::Application::~Application", "Stopped");
    for (Log* log : getDefaultLogs())
        log->removeListener(mWriter);

    LogManager& logs = LogManager::getInstance();
    for (const ObjectName& name : logs.getNameList()) {
        // The default logs are kept, as code that runs later may still log to them.
        if (std::ranges::count(getDefaultLogs(), logs.getByName(name)) == 0)
            logs.destroy(name);
    }
}

} // namespace Loom
