#include "Loom/Log.h"

#include <ctime>
#include <iomanip>

namespace Loom {
namespace {

const char* levelText(LogLevel level) {
    switch (level) {
    case LogLevel::Error:
        return "ERROR";
    case LogLevel::Notice:
        return "NOTICE";
    case LogLevel::Progress:
        break;
    }
    return "INFO";
}

} // namespace

void Log::write(LogLevel level, std::string_view source, std::string_view message) {
    for (const Ptr<LogListener>& listener : mListeners)
        listener->onLine(*this, {level, source, message});
}

void Log::addListener(Ptr<LogListener> listener) {
    mListeners.push_back(std::move(listener));
}

void Log::removeListener(const Ptr<LogListener>& listener) {
    std::erase(mListeners, listener);
}

void PlainTextLogListener::onLine(const Log& log, const LogLine& line) {
    if (!mFile.is_open() && !log.getFilePath().empty()) {
        std::error_code ignored; // a log that cannot be written has nowhere to say so
        std::filesystem::create_directories(log.getFilePath().parent_path(), ignored);
        mFile.open(log.getFilePath().string() + ".log");
    }

    const std::time_t now = std::time(nullptr);
    mFile << std::put_time(std::localtime(&now), "%T ") << levelText(line.level) << ' ' << line.source << ": "
          << line.message << std::endl;
}

} // namespace Loom
