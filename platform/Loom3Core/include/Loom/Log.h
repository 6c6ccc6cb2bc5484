#pragma once

#include "Loom/Object.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

namespace Loom {

enum class LogLevel : unsigned { Error = 1, Notice = 2, Progress = 8 };

struct LogLine {
    LogLevel level;
    /// The qualified name of the function that wrote it.
    std::string_view source;
    std::string_view message;
};

class Log;

class LogListener {
public:
    virtual ~LogListener() = default;
    virtual void onLine(const Log& log, const LogLine& line) = 0;
};

/// Hands the lines written to it to its listeners.
class Log : public Object {
public:
    using Object::Object;

    void write(LogLevel level, std::string_view source, std::string_view message);

    void addListener(Ptr<LogListener> listener);
    void removeListener(const Ptr<LogListener>& listener);

    /// Where a PlainTextLogListener writes; without the ending ".log".
    void setFilePath(const std::filesystem::path& path) { mFilePath = path; }
    const std::filesystem::path& getFilePath() const { return mFilePath; }

private:
    std::vector<Ptr<LogListener>> mListeners;
    std::filesystem::path mFilePath;
};

/// Writes each line at once to the log's file, which it starts afresh with the first.
class PlainTextLogListener : public LogListener {
public:
    void onLine(const Log& log, const LogLine& line) override;

private:
    std::ofstream mFile;
};

} // namespace Loom
