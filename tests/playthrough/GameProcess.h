#pragma once

#include "Picture.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

/// One run of the real program, with real input and what it shows and logs as the only answers.
///
/// A wait throws when the program has ended, has logged an error, or keeps it waiting for minutes. The run's
/// screenshots, logs and output are kept in build/<preset>/playthrough/<name>/.
class GameProcess {
public:
    /// The environment is this program's, with the "NAME=value" entries given added or put in place.
    GameProcess(const std::string& name, const std::filesystem::path& userFolder,
                const std::vector<std::string>& arguments = {},
                const std::vector<std::string>& environment = {});
    /// Kills a program that is still running.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Input, in pixels of the screen

    void moveMouse(Point point);
    void click(Point point);
    void pressButton();
    void releaseButton();
    /// By its X name, such as "Escape".
    void key(const std::string& name);

    /// For a line with the text, later than the one that the last wait found. Returns what follows the text
    /// on that line.
    std::string waitForLog(const std::string& text);
    /// Returns the screen that met the condition, and keeps it under that name.
    Picture waitForScreen(const std::string& name, const std::function<bool(const Picture&)>& condition);
    /// Fails the test unless the run ends with status 0 and has had nothing to complain of.
    void waitForExit();
    /// For a run that is to fail: returns its exit status, or 128 + the signal that ended it.
    int waitForEnd();
    /// What it has written to its standard output and error.
    std::string readOutput() const;

protected:
    /// Called again and again while a wait goes on and has not found what it waits for. True when it has
    /// done something, which may have taken its time.
    virtual bool whileWaiting() { return false; }
    std::string readLog() const;

private:
    void waitUntil(const std::string& what, const std::function<bool()>& condition);
    bool hasEnded();
    /// Error lines, missing strings and the program's own output, where the sanitizers report too.
    std::string getComplaints() const;
    void keep(const Picture& screen, const std::string& name);

    std::filesystem::path mLogFolder;
    std::filesystem::path mRecordFolder;
    pid_t mProcess = 0;
    /// As waitpid gives it.
    std::optional<int> mStatus;
    std::size_t mLogPosition = 0;
    int mScreenshotCount = 0;
};
