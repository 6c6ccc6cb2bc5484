#pragma once

#include "Loom/InputEventArgs.h"
#include "Loom/Object.h"
#include "Loom/Singleton.h"

#include <optional>
#include <set>
#include <vector>

namespace Loom {

/// Whether a key that is held down gives its virtual key again and again.
enum class KeyRepeat { No, Yes };

/// Turns what the devices report into events, and keys into the virtual keys that stand for their meaning.
class InputSystem : public Object, public Singleton<InputSystem> {
public:
    // With KeyEventArgs. A mouse button's release is followed by one click; the second to fourth click in
    // a row by their own event as well. The keyboard gives no clicks.
    static const ObjectName EventKeyPressed;
    static const ObjectName EventKeyReleased;
    static const ObjectName EventKeyClicked;
    static const ObjectName EventKeyDoubleClicked;
    static const ObjectName EventKeyTripleClicked;
    static const ObjectName EventKeyQuadrupleClicked;
    /// With MouseEventArgs.
    static const ObjectName EventMouseMoved;
    /// With PadEventArgs.
    static const ObjectName EventX360ControllerButtonPressed;

    /// The virtual keys that Left, Right, End, Home and Delete give after a reset.
    enum EditingKey : unsigned { CaretLeft = 204, CaretRight, CaretToEnd, CaretToStart, DeleteAtCaret };

    /// While one exists no event is fired here: presses are dropped, only the Cursor moves, and releases
    /// wait for the next frame of the main loop.
    class Suspension {
    public:
        explicit Suspension(InputSystem& input) : mInput(input) { ++mInput.mSuspensions; }
        ~Suspension() { --mInput.mSuspensions; }
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

    private:
        InputSystem& mInput;
    };

    InputSystem();

    /// Replaces the mapping of the same key and modifiers. The modifiers, a mask of KeyModifier bits, must
    /// all be held; of the mappings that fit, the one with the most wins.
    void setVirtualKey(unsigned virtualKey, KeyCode key, unsigned modifiers = KeyModifier::None,
                       KeyRepeat repeat = KeyRepeat::No);
    /// Leaves only the editing keys.
    void resetVirtualKeyMapping();

    /// The longest time between two clicks in a row.
    void setClickTimeOut(unsigned milliseconds) { mClickTimeOut = milliseconds; }

    /// Whether a held key goes on pressing, if it types or is mapped with KeyRepeat::Yes. Off at first.
    void setRepeatEventsEnabled(bool enabled) { mRepeatEventsEnabled = enabled; }

    bool isKeyDown(KeyCode key) const { return mKeysDown.contains(key); }

    // What the devices report. A press of a key that is down is a repeat; KeyCode::None only types.

    void injectKeyDown(KeyCode key, char32_t character = 0);
    void injectKeyUp(KeyCode key);
    /// In pixels from the window's top left corner.
    void injectMousePosition(const Ogre::Vector2& position);
    void injectPadButtonDown(PadButton button);
    void injectPadButtonUp(PadButton button);

    /// Delivers the releases that a Suspension held back.
    void update();

private:
    struct Mapping {
        unsigned virtualKey = 0;
        KeyCode key = KeyCode::None;
        unsigned modifiers = KeyModifier::None;
        KeyRepeat repeat = KeyRepeat::No;
    };

    struct Click {
        KeyCode button;
        float seconds;
        Ogre::Vector2 position;
        unsigned count;
    };

    unsigned getHeldModifiers() const;
    Mapping findMapping(KeyCode key) const;
    void repeatKey(KeyCode key, char32_t character);
    void release(KeyCode key);
    void click(KeyCode button);
    unsigned countClick(KeyCode button);
    void fireKeyEvent(const ObjectName& event, KeyCode key, char32_t character = 0);
    void dispatch(const ObjectName& event, const EventArgs& args);

    std::vector<Mapping> mMappings;
    std::set<KeyCode> mKeysDown;
    std::set<KeyCode> mHeldBackReleases;
    std::optional<Click> mLastClick;
    unsigned mClickTimeOut = 400;
    unsigned mSuspensions = 0;
    bool mRepeatEventsEnabled = false;
};

} // namespace Loom
