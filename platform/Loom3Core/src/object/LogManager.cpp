/*
 * Owns the two default logs and offers short functions for writing to them. The first use of any
 * of these creates the manager and both logs, so static constructors can log as well.
 */
#include "Loom/LogManager.h"

namespace Loom {
namespace {

constexpr const char* kDefaultLog = "DefaultLog";
constexpr const char* kDefaultDebugLog = "DefaultDebugLog";

} // namespace

LogManager::LogManager() {
    // The factory has to be registered before create() can use it by name.
    registerObjectFactory<Log>("Log");
    create(kDefaultLog, "Log");
    create(kDefaultDebugLog, "Log");
}

LogManager& LogManager::getInstance() {
    static auto* instance = new LogManager; // never destroyed: destructors of statics log too
    return *instance;
}

// Looked up by name on each call. A missing log throws, so the result is never a null dereference.
Log& LogManager::getDefaultLog() {
    return *getInstance().getByName(kDefaultLog, IfMissing::Throw);
}

Log& LogManager::getDefaultDebugLog() {
    return *getInstance().getByName(kDefaultDebugLog, IfMissing::Throw);
}

void logError(std::string_view source, std::string_view message) {
    LogManager::getDefaultLog().write(LogLevel::Error, source, message);
}

void logNotice(std::string_view source, std::string_view message) {
    LogManager::getDefaultLog().write(LogLevel::Notice, source, message);
}

void logProgress(std::string_view source, std::string_view message) {
    LogManager::getDefaultLog().write(LogLevel::Progress, source, message);
}

// Goes to the debug log alone; the three functions above write to the default log.
void logDebugError(std::string_view source, std::string_view message) {
    LogManager::getDefaultDebugLog().write(LogLevel::Error, source, message);
}

} // namespace Loom
