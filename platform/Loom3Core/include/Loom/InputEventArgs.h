#pragma once

#include "Loom/EventArgs.h"
#include "Loom/KeyCode.h"
#include "Loom/Units.h"

namespace Loom {

/// A press, release or click of a key or a mouse button.
class KeyEventArgs : public EventArgs {
public:
    static constexpr std::uint32_t kTypeId = 0x401;

    KeyEventArgs(Object* sender, KeyCode key, unsigned virtualKey = 0, char32_t character = 0)
        : EventArgs(sender), mKey(key), mVirtualKey(virtualKey), mCharacter(character) {}

    std::uint32_t getTypeId() const override { return kTypeId; }

    KeyCode getKey() const { return mKey; }
    /// 0 for a key that is not mapped.
    unsigned getVirtualKey() const { return mVirtualKey; }
    /// What a press typed, as Unicode (Backspace 8, Return 13); 0 for nothing.
    char32_t getCharacter() const { return mCharacter; }

private:
    KeyCode mKey;
    unsigned mVirtualKey;
    char32_t mCharacter;
};

class MouseEventArgs : public EventArgs {
public:
    static constexpr std::uint32_t kTypeId = 0x4001;

    MouseEventArgs(Object* sender, const USize& movement, unsigned button = 0)
        : EventArgs(sender), mMovement(movement), mButton(button) {}

    std::uint32_t getTypeId() const override { return kTypeId; }

    /// Since the last event. The Cursor is already at the new position.
    const USize& getMovement() const { return mMovement; }
    /// Of a window's click: the button's virtual key.
    unsigned getButton() const { return mButton; }

private:
    USize mMovement;
    unsigned mButton;
};

class PadEventArgs : public EventArgs {
public:
    PadEventArgs(Object* sender, PadButton button) : EventArgs(sender), mButton(button) {}

    PadButton getButton() const { return mButton; }

private:
    PadButton mButton;
};

} // namespace Loom
