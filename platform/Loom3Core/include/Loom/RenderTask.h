#pragma once

#include "Loom/Task.h"

#include <OgreSharedPtr.h>

namespace Loom {

class Display;

/// Draws a frame: the background plate, the scene, the GUI, then the fade.
///
/// With simple rendering the GUI draws from a render-queue listener of the scene manager; without, from
/// EventCanRenderGUI. Both are called without a display too, when OGRE has no render system.
class RenderTask : public Task {
public:
    /// With FloatEventArgs: the frame time.
    static const ObjectName EventCanRenderGUI;

    // Switches for passes of a 3D scene, which this engine does not draw.
    static inline bool ms_UseEnvironmentCubemap = true;
    static inline bool ms_UseReflectionMap = true;

    /// Off in a new application.
    static void setSimpleRenderingEnabled(bool enabled) { sSimpleRendering = enabled; }
    static bool getSimpleRenderingEnabled() { return sSimpleRendering; }

    explicit RenderTask(Display& display);

    void onUpdate(float seconds) override;

    /// A picture to show on black in place of everything but the fade; null for none.
    void setLogo(Ogre::TexturePtr texture) { mLogo = std::move(texture); }

private:
    void drawForeground(float seconds);
    void drawLogo();

    static inline bool sSimpleRendering = false;

    Display& mDisplay;
    Ogre::TexturePtr mLogo;
};

} // namespace Loom
