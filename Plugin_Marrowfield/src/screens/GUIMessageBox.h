#pragma once

#include "Loom/Object.h"

#include <OgreVector.h>

#include <vector>

namespace Loom {
class GUIWindow;
}

namespace Mfd {

/// A panel with a text and a button, behind which play pauses. The button or Escape closes it.
class GUIMessageBox : public Loom::Object {
public:
    /// Just before its game state is popped.
    static const Loom::ObjectName EventMessageBoxClosed;

    /// Builds the windows, hidden. They belong to the window manager.
    GUIMessageBox();

    /// An id that the string table lacks is shown as it is.
    void setText(const Loom::ObjectName& textID);
    // As (relative x, pixel x, relative y, pixel y).
    void setPosition(const Ogre::Vector4& position);
    void setSize(const Ogre::Vector4& size);

    /// Pushes "MessageBox", unless it is open already.
    void show();
    /// Takes "MessageBox" off the stack, unless it is closed already.
    void close();

private:
    void subscribeToMouse();
    void setButtonLook(const char* picture, float size, float seconds);

    bool onButtonClicked(const Loom::EventArgs&);
    bool onButtonEntered(const Loom::EventArgs&);
    bool onButtonLeft(const Loom::EventArgs&);
    bool onTextMouseEvent(const Loom::EventArgs&) { return true; }
    bool onKeyPressed(const Loom::EventArgs& args);

    Loom::GUIWindow& mFrameWindow;
    Loom::GUIWindow& mTextWindow;
    Loom::GUIWindow& mButtonBackgroundWindow;
    Loom::GUIWindow& mButtonWindow;
    std::vector<Loom::ConnectionPtr> mMouseConnections; // while it is open
    Loom::ConnectionPtr mKeyConnection;
    bool mOpen = false;
};

} // namespace Mfd
