// The main() of every test program.

#include "support/LogWatch.h"

#include "Loom/LogManager.h"
#include "Loom/StringUtil.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> allLines;
// Copies of the error lines, kept apart from allLines so that taking an error leaves count() and
// lines() as they were.
std::vector<std::string> untakenErrors;

class Recorder : public Loom::LogListener {
    void onLine(const Loom::Log&, const Loom::LogLine& line) override {
        allLines.push_back(std::string(line.source) + ": " + std::string(line.message));
        if (line.level == Loom::LogLevel::Error)
            untakenErrors.push_back(allLines.back());
    }
};

// GoogleTest sends this event after the fixture is destroyed, so errors logged during shutdown
// count too. Being appended last, the judge hears of the end before the default printer, which can
// then report the test as failed.
class Judge : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : untakenErrors)
            ADD_FAILURE() << "Unexpected error in the log: " << error;
        untakenErrors.clear();
        allLines.clear();
    }
};

// Holds the text by reference, so the predicate must not outlive the caller's string.
auto containing(const std::string& text) {
    return [&text](const std::string& line) { return Loom::StringUtil::contains(line, text); };
}

} // namespace

int LogWatch::takeErrors(const std::string& text) {
    return static_cast<int>(std::erase_if(untakenErrors, containing(text)));
}

int LogWatch::count(const std::string& text) {
    return static_cast<int>(std::ranges::count_if(allLines, containing(text)));
}

const std::vector<std::string>& LogWatch::lines() {
    return allLines;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Judge);

    // One recorder serves both logs, so their lines end up in a single list in the order of
    // logging.
    const auto recorder = Loom::makePtr<Recorder>();
    Loom::LogManager::getDefaultLog().addListener(recorder);
    Loom::LogManager::getDefaultDebugLog().addListener(recorder);
    const int result = RUN_ALL_TESTS();
    Loom::LogManager::getDefaultLog().removeListener(recorder);
    Loom::LogManager::getDefaultDebugLog().removeListener(recorder);
    return result;
}
