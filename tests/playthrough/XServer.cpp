/*
 * Starts Xvfb as a child process and learns its display number through a pipe: the server picks a
 * free number and writes it to the descriptor given with -displayfd. The constructor waits for
 * that line, so the name can be used as soon as the object exists.
 */
#include "XServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <system_error>

namespace {

/// Reads up to the end of the line that the server writes when it is ready.
std::string readLine(int descriptor) {
    // The end of the pipe also ends the loop, so a server that dies without a word gives an empty
    // line.
    std::string line;
    char character = 0;
    while (read(descriptor, &character, 1) == 1 && character != '\n')
        line += character;
    return line;
}

} // namespace

XServer::XServer() {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    const int readEnd = ends[0];
    const int writeEnd = ends[1];
    // The child has to inherit the write end, but has no use for this one.
    fcntl(readEnd, F_SETFD, FD_CLOEXEC);

    std::string announceTo = std::to_string(writeEnd);
    std::string words[] = {"Xvfb",        "-displayfd", announceTo, "-screen", "0",
                           "1280x960x24", "-nolisten",  "tcp",      "-noreset"};
    // One longer than the words, as a null pointer must end the list.
    char* arguments[std::size(words) + 1] = {};
    for (std::size_t index = 0; index < std::size(words); ++index)
        arguments[index] = words[index].data();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(&mProcess, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Must come before the read: while this process holds a write end, the pipe never ends, and a
    // server that failed would be waited for without end.
    close(writeEnd);
    const std::string number = error == 0 ? readLine(readEnd) : "";
    close(readEnd);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Cannot start Xvfb");
    if (number.empty()) {
        // No destructor runs after a constructor has thrown, so the process is ended here.
        stop();
        throw std::runtime_error("Xvfb did not start");
    }
    mName = ":" + number;
}

XServer::~XServer() {
    stop();
}

void XServer::stop() {
    if (mProcess != 0) {
        kill(mProcess, SIGTERM);
        waitpid(mProcess, nullptr, 0);
        // Lets stop() be called again, as the destructor does. Process 0 would mean the test's own
        // process group to kill().
        mProcess = 0;
    }
}
