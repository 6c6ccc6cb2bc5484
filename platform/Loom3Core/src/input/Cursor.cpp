/*
 * Keeps the cursor's position, visibility and picture, and passes changes on to the display.
 * setPosition() also moves the display's cursor, while follow() only records where it has gone;
 * both end in EventCursorMoved.
 */
#include "Loom/Cursor.h"

#include "Loom/ResourceLoader.h"
#include "display/Display.h"

namespace Loom {
namespace {

/// Empty when there is none.
std::string findPicture(const ObjectName& name) {
    // For "hand" this tries "hand", then "hand.png", then the default picture.
    const std::string& text = name.toString();
    for (const std::string& candidate : {text, text + ".png", std::string("cursor_default.png")}) {
        if (OgreResourceLoader().exists(candidate))
            return candidate;
    }
    return {};
}

} // namespace

const ObjectName Cursor::EventCursorMoved = "EventCursorMoved";

void Cursor::setPosition(const Ogre::Vector2& pixels) {
    mDisplay.moveCursor(pixels);
    // Recorded at once, so that InputSystem::injectMousePosition() finds no movement if the same
    // position is reported back.
    follow(pixels);
}

void Cursor::follow(const Ogre::Vector2& pixels) {
    mPosition = USize(pixels);
    fire(EventCursorMoved);
}

void Cursor::setVisible(bool visible) {
    mVisible = visible;
    mDisplay.setCursorVisible(visible);
}

void Cursor::setImage(const ObjectName& name) {
    mImage = name;
    mDisplay.setCursorPicture(findPicture(name));
}

} // namespace Loom
