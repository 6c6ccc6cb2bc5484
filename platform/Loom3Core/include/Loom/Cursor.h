#pragma once

#include "Loom/Object.h"
#include "Loom/Singleton.h"
#include "Loom/Units.h"

namespace Loom {

class Display;

/// The mouse cursor, which the window system draws.
class Cursor : public Object, public Singleton<Cursor> {
public:
    /// After every change of position, and before the InputSystem's EventMouseMoved.
    static const ObjectName EventCursorMoved;

    explicit Cursor(Display& display) : Object("Cursor"), mDisplay(display) {}

    const USize& getPosition() const { return mPosition; }
    /// Moves the pointer, to so many pixels from the window's top left corner.
    void setPosition(const Ogre::Vector2& pixels);

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setVisible(bool visible);
    bool isVisible() const { return mVisible; }

    /// The resource `<name>` or `<name>.png`, whose top left corner points. DEFAULT, EMPTY and a name
    /// without a picture give "cursor_default.png", or else the system's arrow.
    void setImage(const ObjectName& name);
    const ObjectName& getImage() const { return mImage; }

private:
    friend class InputSystem;

    /// The pointer has moved.
    void follow(const Ogre::Vector2& pixels);

    Display& mDisplay;
    USize mPosition;
    ObjectName mImage = ObjectName::DEFAULT;
    bool mVisible = true;
};

} // namespace Loom
