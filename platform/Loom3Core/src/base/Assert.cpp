/*
 * Logs failed assertions, each place in the source at most a hundred times, so that one failing
 * every frame cannot flood the log.
 */
#include "Loom/Assert.h"

#include "Loom/Logging.h"

#include <filesystem>
#include <map>

namespace Loom {

void AssertFunction(std::string_view expression, std::string_view message, std::source_location where) {
    constexpr int kMostReports = 100;
    static auto* reportsBySite = new std::map<std::string, int>; // destructors of statics assert too

    const std::string site =
        std::filesystem::path(where.file_name()).filename().string() + ':' + std::to_string(where.line());
    int& reports = (*reportsBySite)[site];
    if (reports == kMostReports)
        return;
    // Counted before logging, so an assertion that fails inside the logging reaches the limit too.
    ++reports;
    logError(where.function_name(), "Assertion failed: " + std::string(message) + " (" +
                                        std::string(expression) + ", " + site + ')');
}

} // namespace Loom
