#pragma once

#include <OgreVector.h>

namespace Wicker::GUI {

/// Clips the quads written during its life to a rectangle on the screen, within that of any outer scope.
class ScissorScope {
public:
    /// Two opposite corners, in pixels.
    ScissorScope(const Ogre::Vector2& corner, const Ogre::Vector2& oppositeCorner);
    ~ScissorScope();

    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;

private:
    Ogre::Vector4 mOuterRect;
    bool mOuterEnabled;
};

} // namespace Wicker::GUI
