#pragma once

#include "Loom/Log.h"
#include "Loom/Logging.h"
#include "Loom/ObjectManager.h"

namespace Loom {

/// Owns the logs, whose type name is "Log". Unlike the engine's other managers it exists from its first
/// use to the end of the process, so that anything may log at any time.
class LogManager : public ObjectManager<Log, ObjectDesc> {
public:
    static LogManager& getInstance();

    static Log& getDefaultLog();
    /// For problems with a game's scripts and saves.
    static Log& getDefaultDebugLog();

private:
    LogManager();
};

} // namespace Loom
