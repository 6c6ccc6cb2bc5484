#pragma once

#include <sys/types.h>

#include <string>

/// An X server of its own, for a run that is to see its display go.
class XServer {
public:
    /// Throws when it does not start.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// Such as ":3", for DISPLAY.
    const std::string& getName() const { return mName; }

    /// Ends it as a session's end does, and waits until it has gone.
    void stop();

private:
    pid_t mProcess = 0;
    std::string mName;
};
