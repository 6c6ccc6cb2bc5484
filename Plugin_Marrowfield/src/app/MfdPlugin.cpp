/*
 * Plugs the game into the engine: dllStartPlugin() creates and installs the plugin, whose
 * install() hands the application a module it keeps owning, and dllStopPlugin() uninstalls and
 * destroys the plugin.
 */
#include "app/MfdPlugin.h"

#include "app/MfdApplicationModule.h"

#include "Loom/Application.h"

namespace Mfd {

MfdPlugin::MfdPlugin() = default;
MfdPlugin::~MfdPlugin() = default;

const std::string& MfdPlugin::getName() const {
    static const std::string name = "MfdPlugin";
    return name;
}

void MfdPlugin::install() {
    mModule = std::make_unique<MfdApplicationModule>(Loom::ObjectDesc("Marrowfield"));
    Loom::Application::getInstance().addApplicationModule(mModule.get());
}

void MfdPlugin::uninstall() {
    if (!mModule)
        return;
    // The application was given a bare pointer, so the module is deregistered before it is
    // destroyed.
    Loom::Application::getInstance().removeApplicationModule(mModule->getName());
    mModule.reset();
}

} // namespace Mfd

namespace {

std::unique_ptr<Mfd::MfdPlugin> gPlugin;

} // namespace

extern "C" void dllStartPlugin() {
    gPlugin = std::make_unique<Mfd::MfdPlugin>();
    Loom::Application::getInstance().installPlugin(gPlugin.get());
}

extern "C" void dllStopPlugin() {
    // The application may be gone already; the plugin is destroyed either way.
    if (Loom::Application* application = Loom::Application::getInstancePtr(); application && gPlugin)
        application->uninstallPlugin(gPlugin.get());
    gPlugin.reset();
}
