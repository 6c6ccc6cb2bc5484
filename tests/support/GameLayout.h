#pragma once

#include <filesystem>

/// The built game folder holds the game twice; "load_from_binary_files" chooses.
enum class GameLayout { Loose, Release };

/// What becomes of the files that belong to the other layout alone.
enum class OtherLayout { LeftOut, Spoilt };

/// Copies the built game's files of one layout into an empty folder.
void copyBuiltGame(GameLayout layout, const std::filesystem::path& to,
                   OtherLayout other = OtherLayout::LeftOut);
