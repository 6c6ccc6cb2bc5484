/*
 * Passes log lines to listeners, one of which writes them to a text file. That file is opened with
 * the first line that arrives once the log has a path, so a log without lines leaves no file.
 */
#include "Loom/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// Listeners are called in the order they were added. The line only views the caller's strings, so
// a listener must copy what it wants to keep.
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
    // A failed attempt is remembered in mCannotOpen, so it is reported once and not retried for
    // each line.
    if (!mFile.is_open() && !mCannotOpen && !log.getFilePath().empty())
        open(log.getFilePath().string() + ".log");
    if (!mFile.is_open())
        return;

    const std::time_t now = std::time(nullptr);
    // std::endl flushes each line, so it does not wait in the stream's buffer if the process dies.
    mFile << std::put_time(std::localtime(&now), "%T ") << levelText(line.level) << ' ' << line.source << ": "
          << line.message << std::endl;
}

void PlainTextLogListener::open(const std::filesystem::path& path) {
    std::error_code ignored; // the file's own failure says more
    std::filesystem::create_directories(path.parent_path(), ignored);
    // Cleared so that an older error is not given as the reason.
    errno = 0;
    mFile.open(path);
    if (mFile.is_open())
        return;

    mCannotOpen = true;
    const std::string reason = errno != 0 ? std::strerror(errno) : "it cannot be opened";
    std::fprintf(stderr, "%s: cannot write the log %s (%s)%s\n", program_invocation_short_name, path.c_str(),
                 reason.c_str(), mAdvice.empty() ? "" : (": " + mAdvice).c_str());
}

} // namespace Loom
