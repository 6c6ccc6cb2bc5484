/*
 * Starts the program under test as a child process, drives it with xdotool and judges it by its
 * log, its output and the screen. Waits for log lines, screens and a normal exit share one polling
 * loop, which also runs the whileWaiting() hook and throws once a complaint shows up. Log waits
 * share a position that only moves forward, so they must be made in the order in which the game
 * writes the lines. The destructor ends the run and copies the logs beside the screenshots and the
 * output.
 */
#include "GameProcess.h"

#include "Shell.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// Only a failure takes this long, so it can be generous enough for a crowded machine.
constexpr auto kPatience = 4min;
constexpr auto kPollInterval = 50ms;
constexpr const char* kOutputFile = "output.txt";

// A missing file gives an empty string, so a log can be polled before the game has created it.
std::string readFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::string getLinesWith(const std::string& text, const std::string& word) {
    std::istringstream lines(text);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(word) != std::string::npos)
            found += line + '\n';
    }
    return found;
}

/// As posix_spawn takes them, pointing into the words.
std::vector<char*> toPointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> withEntries(const std::vector<std::string>& entries) {
    std::vector<std::string> environment;
    // For "DISPLAY=:1" the name is "DISPLAY=". An inherited entry with the name of a given one is
    // left out, so the program finds only the given value.
    const auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=') + 1); };
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string_view entry = *inherited;
        if (std::ranges::none_of(entries,
                                 [&](const std::string& own) { return nameOf(own) == nameOf(entry); }))
            environment.emplace_back(entry);
    }
    environment.insert(environment.end(), entries.begin(), entries.end());
    return environment;
}

pid_t spawn(std::vector<std::string> words, std::vector<std::string> environment,
            const fs::path& outputFile) {
    // The pointers lead into this function's own copies, which must stay unchanged until
    // posix_spawn has returned.
    const std::vector<char*> arguments = toPointers(words);
    const std::vector<char*> variables = toPointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard error is duplicated from standard output once that is open, so both write to one
    // file at a shared offset. Nothing truncates the file here: the constructor has just emptied
    // its folder.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    // The error comes back as the return value, not in errno.
    const int error =
        posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Cannot start " + words[0]);
    return process;
}

void xdotool(const std::string& command) {
    Shell::run("xdotool " + command);
}

} // namespace

GameProcess::GameProcess(const std::string& name, const fs::path& userFolder,
                         const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment)
    : mLogFolder(userFolder / "logs"), mRecordFolder(fs::path(RECORDS_DIR) / name) {
    fs::remove_all(mLogFolder); // an earlier run's lines would answer this one's waits
    fs::remove_all(mRecordFolder);
    // The child opens its output file in this folder, so it must exist before the spawn.
    fs::create_directories(mRecordFolder);

    std::vector<std::string> words = {GAME_PROGRAM, "--user-dir", userFolder};
    words.insert(words.end(), arguments.begin(), arguments.end());
    mProcess = spawn(words, withEntries(environment), mRecordFolder / kOutputFile);
}

GameProcess::~GameProcess() {
    // hasEnded() also reaps a finished child. Its pid may then belong to another process and must
    // not be signalled. After a kill, waitpid makes sure that the logs no longer change while they
    // are copied.
    if (!hasEnded()) {
        kill(mProcess, SIGKILL);
        waitpid(mProcess, nullptr, 0);
    }
    // Taking an error code keeps a missing log folder from throwing out of the destructor.
    std::error_code noLogs;
    fs::copy(mLogFolder, mRecordFolder, noLogs);
}

void GameProcess::moveMouse(Point point) {
    xdotool("mousemove " + std::to_string(point.x) + " " + std::to_string(point.y));
}

void GameProcess::click(Point point) {
    moveMouse(point);
    xdotool("click 1");
}

void GameProcess::pressButton() {
    xdotool("mousedown 1");
}

void GameProcess::releaseButton() {
    xdotool("mouseup 1");
}

void GameProcess::key(const std::string& name) {
    xdotool("key " + name);
}

std::string GameProcess::waitForLog(const std::string& text) {
    std::string rest;
    waitUntil("the log line \"" + text + '"', [&] {
        const std::string log = readLog();
        const std::size_t position = log.find(text, mLogPosition);
        if (position == std::string::npos)
            return false;
        mLogPosition = position + text.size();
        // For "offers " and the line "offers A B" this is "A B". The position stays within the
        // line, so the next wait can still match its rest.
        rest = log.substr(mLogPosition, log.find('\n', mLogPosition) - mLogPosition);
        return true;
    });
    return rest;
}

Picture GameProcess::waitForScreen(const std::string& name,
                                   const std::function<bool(const Picture&)>& condition) {
    std::optional<Picture> screen;
    waitUntil("the screen \"" + name + '"', [&] { return condition(screen.emplace(Picture::grabScreen())); });
    keep(*screen, name);
    return *screen;
}

void GameProcess::waitForExit() {
    // waitUntil() tests the condition before the complaints, so those of a program that has just
    // ended are reported by the expectation below.
    waitUntil("the program to end", [this] { return hasEnded(); });
    EXPECT_EQ(*mStatus, 0);
    EXPECT_EQ(getComplaints(), "");
    waitForLog("Stopped");
}

int GameProcess::waitForEnd() {
    // Its complaints are what the test is after.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!hasEnded()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waiting for the program to end: it did not. See " +
                                     mRecordFolder.string());
        std::this_thread::sleep_for(kPollInterval);
    }
    // A program killed by signal 9 gives 137.
    return WIFEXITED(*mStatus) ? WEXITSTATUS(*mStatus) : 128 + WTERMSIG(*mStatus);
}

std::string GameProcess::readOutput() const {
    return readFile(mRecordFolder / kOutputFile);
}

void GameProcess::waitUntil(const std::string& what, const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        // Asked before the condition, so that a last line written just before the end is still
        // found. A program that ends after this point gets one more round.
        const bool hadEnded = hasEnded();
        if (condition())
            return;
        // The hook may have waited for things of its own, so the time it took is not charged to
        // this wait.
        if (whileWaiting())
            deadline = std::chrono::steady_clock::now() + kPatience;

        std::string trouble = getComplaints();
        if (hadEnded)
            trouble += "The program has ended.\n";
        else if (std::chrono::steady_clock::now() > deadline)
            trouble += "It did not come.\n";
        if (!trouble.empty()) {
            keep(Picture::grabScreen(), "failure");
            throw std::runtime_error("Waiting for " + what + ":\n" + trouble + "See " +
                                     mRecordFolder.string());
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool GameProcess::hasEnded() {
    // waitpid hands out the status of a child only once, so it is kept and not asked for again.
    // While the child runs, WNOHANG makes the call return 0.
    if (int status = 0; !mStatus && waitpid(mProcess, &status, WNOHANG) == mProcess)
        mStatus = status;
    return mStatus.has_value();
}

std::string GameProcess::readLog() const {
    return readFile(mLogFolder / "game.log");
}

std::string GameProcess::getComplaints() const {
    const std::string ogreLog = readFile(mLogFolder / "ogre.log");
    // All output counts as a complaint, even a harmless line. The result is empty only if every
    // source is.
    return getLinesWith(readLog(), " ERROR ") + getLinesWith(ogreLog, "Error: ") +
           getLinesWith(ogreLog, "Exception") + readFile(mLogFolder / "missingStringIDs.log") + readOutput();
}

void GameProcess::keep(const Picture& screen, const std::string& name) {
    std::ostringstream fileName;
    // The count puts the files in the order they were taken, as in "01-splash.png".
    fileName << std::setfill('0') << std::setw(2) << ++mScreenshotCount << '-' << name << ".png";
    screen.save(mRecordFolder / fileName.str());
}
