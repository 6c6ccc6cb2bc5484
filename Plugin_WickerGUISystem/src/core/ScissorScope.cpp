/*
 * Narrows the System's scissor rectangle for as long as the object lives, then restores the outer
 * one. Nested scopes must end in reverse order, since each puts back what it found.
 */
#include "Wicker/ScissorScope.h"

#include "Wicker/System.h"

namespace Wicker::GUI {

ScissorScope::ScissorScope(const Ogre::Vector2& corner, const Ogre::Vector2& oppositeCorner) {
    System& system = System::getInstance();
    mOuterRect = system.getScissorRect();
    mOuterEnabled = system.getScissorRectEnabled();

    // The corners may come in any order: (50, 10) and (20, 40) give (20, 10) and (50, 40).
    Ogre::Vector2 topLeft = corner;
    Ogre::Vector2 bottomRight = corner;
    topLeft.makeFloor(oppositeCorner);
    bottomRight.makeCeil(oppositeCorner);
    if (mOuterEnabled) {
        topLeft.makeCeil({mOuterRect.x, mOuterRect.y});
        bottomRight.makeFloor({mOuterRect.z, mOuterRect.w});
        bottomRight.makeCeil(topLeft); // rectangles that do not meet leave an empty one
    }

    system.setScissorRect({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    system.setScissorRectEnabled(true);
}

ScissorScope::~ScissorScope() {
    System& system = System::getInstance();
    system.setScissorRect(mOuterRect);
    system.setScissorRectEnabled(mOuterEnabled);
}

} // namespace Wicker::GUI
