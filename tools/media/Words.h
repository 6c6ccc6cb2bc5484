#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Media {

/// Calls `handle(word, rest)` for the words of a recipe; it takes a keyword's arguments from the stream
/// `rest`. A word that begins with # ends its line. What goes wrong is thrown with the file and the line in
/// front.
template <class Handle>
void forEachWord(const std::string& path, Handle handle) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);

    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream rest(line);
        for (std::string word; rest >> word && word[0] != '#';) {
            try {
                handle(word, rest);
                if (!rest)
                    throw std::runtime_error("missing or bad value");
            } catch (const std::exception& error) {
                throw std::runtime_error(path + ":" + std::to_string(number) + ": '" + word +
                                         "': " + error.what());
            }
        }
    }
}

} // namespace Media
