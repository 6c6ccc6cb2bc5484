#pragma once

#include "Loom/Object.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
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

/// Writes each line at once to the log's file, which it starts afresh with the first. A file that cannot be
/// opened is told of once, on standard error, and its lines are lost.
class PlainTextLogListener : public LogListener {
public:
    /// The advice ends that one line.
    explicit PlainTextLogListener(std::string advice = "") : mAdvice(std::move(advice)) {}

    void onLine(const Log& log, const LogLine& line) override;

private:
    void open(const std::filesystem::path& path);

    std::string mAdvice;
    std::ofstream mFile;
    bool mCannotOpen = false;
};

} // namespace Loom
