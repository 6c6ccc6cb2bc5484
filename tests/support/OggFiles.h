#pragma once

#include <string>

/// The bytes of an Ogg file that ffmpeg encodes from a filter graph, such as "sine=440:d=1".
std::string makeSound(const std::string& graph);
std::string makeMovie(const std::string& graph);
