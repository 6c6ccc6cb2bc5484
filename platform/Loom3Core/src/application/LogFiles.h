#pragma once

#include "Loom/Log.h"

#include <filesystem>

namespace Loom {

/// While it exists, both default logs are written to "game.log" in the folder; the previous run's becomes
/// "game.log.1". The logs that a game has created go with it.
class LogFiles {
public:
    explicit LogFiles(const std::filesystem::path& folder);
    ~LogFiles();
    LogFiles(const LogFiles&) = delete;
    LogFiles& operator=(const LogFiles&) = delete;

    std::filesystem::path getOgreLogFile() const { return mFolder / "ogre.log"; }

private:
    std::filesystem::path mFolder;
    Ptr<LogListener> mWriter;
};

} // namespace Loom
