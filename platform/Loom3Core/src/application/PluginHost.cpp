/*
 * Loads plug-in libraries and tracks which library installed which Plugin, so that all can be
 * stopped in reverse order. load() runs a library's start function, which calls back into
 * install(); mStartingLibrary tells install() whose plug-in it is. Plug-ins installed before
 * initialiseAll() wait for it, later ones are initialised at once.
 */
#include "application/PluginHost.h"

#include "Loom/Exception.h"
#include "Loom/Logging.h"
#include "Loom/Plugin.h"
#include "Loom/ScopedValue.h"
#include "tasks/ExceptionGuard.h"

#include <dlfcn.h>

#include <algorithm>
#include <ranges>

namespace Loom {

void PluginHost::load(const std::filesystem::path& path) {
    // Never unloaded: the engine goes on holding objects and factories whose code is in the library.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    const auto findEntryPoint = [&](const char* name) {
        void* function = library ? dlsym(library, name) : nullptr;
        if (!function)
            throw Exception("cannot load the plug-in " + path.stem().string() + ": build the game again (" +
                            dlerror() + ")");
        return reinterpret_cast<EntryPoint>(function);
    };
    // Both functions are looked up before either runs, so a library that lacks one is rejected
    // without having been started.
    const EntryPoint start = findEntryPoint("dllStartPlugin");
    const EntryPoint stop = findEntryPoint("dllStopPlugin");

    // Recorded before start(), so stopAll() calls the stop function even if starting throws
    // halfway.
    mLibraries.push_back(stop);
    // Holds for this call only; a plug-in installed outside it is recorded with null.
    const ScopedValue starting(mStartingLibrary, stop);
    start();
}

void PluginHost::install(Plugin& plugin) {
    logProgress("Loom::Application::installPlugin", "Installing plug-in '" + plugin.getName() + "'");
    mInstalled.push_back({&plugin, mStartingLibrary});
    plugin.install();
    if (mInitialised)
        initialiseAll();
}

void PluginHost::initialiseAll() {
    mInitialised = true;
    // By index, as one plug-in may install another.
    for (std::size_t index = 0; index < mInstalled.size(); ++index) {
        // The mark is set before the call: if initialise() installs another plug-in, the nested
        // initialiseAll() skips this one and handles the new one.
        if (!std::exchange(mInstalled[index].initialised, true))
            mInstalled[index].plugin->initialise();
    }
}

// Does nothing for a plug-in that was not initialised or is already shut down, so uninstall() may
// follow stopAll()'s own call.
void PluginHost::shutDown(Plugin& plugin) {
    const auto installed = std::ranges::find(mInstalled, &plugin, &Installed::plugin);
    if (installed != mInstalled.end() && std::exchange(installed->initialised, false))
        plugin.shutdown();
}

void PluginHost::uninstall(Plugin& plugin) {
    shutDown(plugin);
    // The entry goes before plugin.uninstall() runs, so a repeated or nested call finds nothing
    // and returns.
    if (std::erase_if(mInstalled, [&](const Installed& installed) { return installed.plugin == &plugin; }) ==
        0)
        return;
    logProgress("Loom::Application::uninstallPlugin", "Uninstalling plug-in '" + plugin.getName() + "'");
    plugin.uninstall();
}

std::vector<Plugin*> PluginHost::getPluginsInReverse(EntryPoint stop) const {
    // A copy of the pointers, since uninstalling removes entries from mInstalled while the caller
    // loops.
    std::vector<Plugin*> plugins;
    for (const Installed& installed : std::views::reverse(mInstalled)) {
        if (installed.stop == stop)
            plugins.push_back(installed.plugin);
    }
    return plugins;
}

void PluginHost::stopAll() {
    constexpr const char* kSource = "Loom::PluginHost::stopAll";
    // Plug-ins that belong to no library have no stop function to remove them, so they are
    // uninstalled here.
    for (Plugin* plugin : getPluginsInReverse(nullptr))
        ExceptionGuard::run(kSource, [&] { uninstall(*plugin); });

    // With libraries A and B loaded in that order, B's plug-ins are shut down and B is stopped
    // before A is touched.
    for (const EntryPoint stop : std::views::reverse(mLibraries)) {
        for (Plugin* plugin : getPluginsInReverse(stop))
            ExceptionGuard::run(kSource, [&] { shutDown(*plugin); });
        ExceptionGuard::run(kSource, stop);
    }
    mLibraries.clear();
}

} // namespace Loom
