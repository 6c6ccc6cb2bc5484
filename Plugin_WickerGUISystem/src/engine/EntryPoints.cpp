// What the engine calls when it loads and unloads this library.

#include "Loom/Application.h"
#include "engine/GUISystemPlugin.h"

namespace {

std::unique_ptr<Wicker::GUI::GUISystemPlugin> plugin;

} // namespace

extern "C" void dllStartPlugin() {
    plugin = std::make_unique<Wicker::GUI::GUISystemPlugin>();
    Loom::Application::getInstance().installPlugin(plugin.get());
}

extern "C" void dllStopPlugin() {
    if (auto* application = Loom::Application::getInstancePtr(); application && plugin)
        application->uninstallPlugin(plugin.get());
    plugin.reset();
}
