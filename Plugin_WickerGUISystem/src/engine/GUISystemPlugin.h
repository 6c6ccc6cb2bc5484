#pragma once

#include "Loom/Object.h"
#include "Loom/Plugin.h"

#include <memory>

namespace Wicker::GUI {

class GUIRQListener;
class System;

/// The GUI as the engine knows it. It owns the System, and so all of the GUI.
class GUISystemPlugin : public Loom::Plugin {
public:
    GUISystemPlugin();
    ~GUISystemPlugin() override;

    const std::string& getName() const override;

    void install() override;
    void uninstall() override;
    void initialise() override;
    void shutdown() override;

private:
    void initGUI();
    bool onCanRenderGUI(const Loom::EventArgs& args);
    bool onWindowSizeChanged(const Loom::EventArgs& args);
    bool onGameStateManagerInitialized(const Loom::EventArgs&);

    std::unique_ptr<System> mSystem;

    // Of these two render hooks, one is used.
    std::unique_ptr<GUIRQListener> mRenderQueueListener;
    Loom::ConnectionPtr mRenderConnection;

    Loom::ConnectionPtr mResizeConnection;
    Loom::ConnectionPtr mGameStatesConnection;
};

} // namespace Wicker::GUI
