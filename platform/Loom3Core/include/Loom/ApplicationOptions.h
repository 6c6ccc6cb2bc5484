#pragma once

#include "Loom/Units.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Loom {

enum class DisplayMode {
    Window,
    /// No window and no render system. Textures are decoded into memory, and frames run the render hooks.
    Headless,
};

/// What an Application is started with.
struct ApplicationOptions {
    /// It becomes the working directory.
    std::filesystem::path gameDirectory;
    /// For the settings, saves/ and logs/. It is created if need be.
    std::filesystem::path userDirectory;

    /// The libraries `<name>.so` beside the program, in the order in which they are loaded.
    std::vector<std::string> plugins;
    /// Settings for this run only.
    std::map<std::string, std::string> settings;
    /// Folders for the default resource group, besides those that the game declares.
    std::vector<std::filesystem::path> resourceFolders;

    DisplayMode displayMode = DisplayMode::Window;
    Rect2D headlessDesktopSize{1280, 960};
    /// Headless only: vertex buffers stand apart from main memory, as a video card's do, and are reached
    /// through a lock or a copy alone; so that what a display costs the program can be measured.
    bool headlessVideoMemory = false;
    /// See Timer::setFixedStep.
    std::optional<float> fixedTimeStep;
};

} // namespace Loom
