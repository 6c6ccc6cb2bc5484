#pragma once

#include "Loom/Units.h"

#include <OgreCommon.h>

#include <functional>
#include <string>
#include <vector>

namespace Loom {

/// Where frames go and input comes from. It owns OGRE, which is up from its construction on.
class Display {
public:
    struct WindowRequest {
        std::string title;
        Rect2D size;
        bool fullscreen = false;
        std::function<void(const Rect2D&)> onResized;
        std::function<void()> onClosed;
    };

    virtual ~Display() = default;

    virtual Rect2D getDesktopSize() const = 0;
    virtual std::vector<Rect2D> getVideoModes() const = 0;

    /// Returns the size that the window got.
    virtual Rect2D openWindow(WindowRequest request) = 0;
    /// Null until the window is open.
    virtual Ogre::SceneManager* getSceneManager() const = 0;

    /// Clears to the colour, draws the scene, and calls the function for what lies in front of it.
    virtual void drawFrame(const Ogre::ColourValue& background,
                           const std::function<void()>& drawForeground) = 0;

    // The rest does nothing without a real window.

    virtual Ogre::RenderWindow* getRenderWindow() const { return nullptr; }
    virtual void resize(const Rect2D& /*size*/, const Rect2D& /*minimum*/) {}
    virtual void setIcon(const std::string& /*resourceName*/) {}

    /// Hands what has arrived to the InputSystem and to the window request's functions.
    virtual void pollEvents() {}

    /// For drawForeground. The area is in fractions of the window; the texture may be null.
    virtual void drawRectangle(const Ogre::FloatRect&, const Ogre::ColourValue&, const Ogre::TexturePtr&) {}

    virtual void setCursorVisible(bool) {}
    /// An empty name gives the system's arrow.
    virtual void setCursorPicture(const std::string& /*resourceName*/) {}
    virtual void moveCursor(const Ogre::Vector2& /*pixels*/) {}
};

} // namespace Loom
