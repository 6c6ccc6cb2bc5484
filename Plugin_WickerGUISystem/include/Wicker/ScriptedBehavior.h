#pragma once

#include "Loom/EventArgs.h"
#include "Wicker/VirtualKeyEventArgs.h"

#include <array>

namespace Wicker::GUI {

/// The names of the script handlers that a shape runs for its input, as the script interpreter knows them.
class ScriptedBehavior {
public:
    enum eEventType : unsigned {
        Unused,
        CursorEntered,
        CursorLeft,
        Activated,
        Deactivated,
        KeyPressed,
        KeyReleased,
        KeyClicked,
        KeyDoubleClicked,
        KeyTripleClicked,
        KeyQuadrupleClicked,
        EventTypeCount,
    };

    using HandlerNames = std::array<Loom::ObjectName, EventTypeCount>;

    /// An empty name clears the handler.
    void setEventHandler(eEventType type, const Loom::ObjectName& name) { mHandlers[type] = name; }
    const Loom::ObjectName& getEventHandler(eEventType type) const { return mHandlers[type]; }
    bool hasEventHandler(eEventType type) const { return mHandlers[type].isValid(); }

    /// Whether there is a handler and it took the event. The script may destroy this object.
    bool executeEventHandler(eEventType type, const Loom::EventArgs& args) const;

    bool onCursorEntered(const Loom::EventArgs& args) const {
        return executeEventHandler(CursorEntered, args);
    }
    bool onCursorLeft(const Loom::EventArgs& args) const { return executeEventHandler(CursorLeft, args); }
    bool onActivated(const Loom::EventArgs& args) const { return executeEventHandler(Activated, args); }
    bool onDeactivated(const Loom::EventArgs& args) const { return executeEventHandler(Deactivated, args); }
    bool onPressed(const VirtualKeyEventArgs& args) const { return executeEventHandler(KeyPressed, args); }
    bool onReleased(const VirtualKeyEventArgs& args) const { return executeEventHandler(KeyReleased, args); }
    bool onClicked(const VirtualKeyEventArgs& args) const { return executeEventHandler(KeyClicked, args); }
    bool onDoubleClicked(const VirtualKeyEventArgs& args) const {
        return executeEventHandler(KeyDoubleClicked, args);
    }
    bool onTripleClicked(const VirtualKeyEventArgs& args) const {
        return executeEventHandler(KeyTripleClicked, args);
    }
    bool onQuadrupleClicked(const VirtualKeyEventArgs& args) const {
        return executeEventHandler(KeyQuadrupleClicked, args);
    }

private:
    HandlerNames mHandlers;
};

} // namespace Wicker::GUI
