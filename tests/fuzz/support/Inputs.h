#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The files that a list of paths names: a file itself, every file under a folder, and for "<folder>/*<end>"
/// every file under the folder whose name ends so. A path that names nothing throws.
std::vector<std::filesystem::path> findInputs(const std::vector<std::string>& paths);

/// The seeds of this target: the sample's files and the corpus kept in the repo, as the build lists them.
std::vector<std::string> targetSeeds();

std::string readInput(const std::filesystem::path& path);
