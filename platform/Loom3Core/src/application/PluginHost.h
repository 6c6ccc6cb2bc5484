#pragma once

#include <filesystem>
#include <vector>

namespace Loom {

class Plugin;

/// Loads plug-in libraries, and takes the Plugin objects that they install through their life.
class PluginHost {
public:
    /// Opens the library for good and calls its dllStartPlugin. Throws when it is no plug-in.
    void load(const std::filesystem::path& path);

    void install(Plugin& plugin);
    void uninstall(Plugin& plugin);
    void initialiseAll();

    /// From the last to the first: shuts each plug-in down and calls its library's dllStopPlugin.
    void stopAll();

private:
    using EntryPoint = void (*)();

    struct Installed {
        Plugin* plugin;
        /// Of the library that installed it; null for one that came from elsewhere.
        EntryPoint stop;
        bool initialised = false;
    };

    void shutDown(Plugin& plugin);
    /// Those that the library installed.
    std::vector<Plugin*> getPluginsInReverse(EntryPoint stop) const;

    std::vector<EntryPoint> mLibraries; // each by its dllStopPlugin
    EntryPoint mStartingLibrary = nullptr;
    std::vector<Installed> mInstalled;
    bool mInitialised = false;
};

} // namespace Loom
