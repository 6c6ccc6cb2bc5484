/*
 * Runs commands through the shell and quotes words for it.
 */
#include "Shell.h"

#include <cstdio>
#include <stdexcept>

std::string Shell::run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("Cannot run: " + command);

    std::string output;
    char buffer[1 << 16];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, count);
    // A command that the shell cannot find shows up here, as popen succeeds once the shell runs.
    if (pclose(pipe) != 0)
        throw std::runtime_error("This failed: " + command);
    return output;
}

std::string Shell::quote(const std::string& text) {
    std::string word = "'";
    // Nothing can be escaped inside single quotes, so a quote ends the word, adds an escaped one
    // and opens it again: it's becomes 'it'\''s'.
    for (const char character : text)
        word += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return word + "'";
}
