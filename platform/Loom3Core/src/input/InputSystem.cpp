/*
 * Turns raw key, mouse and pad input into events. Mouse buttons are keys too, and their release
 * also gives clicks, counted up to four in a row. The set of keys that are down tells a first
 * press from a repeat and lets a release without a press be ignored. During a suspension presses
 * are dropped, but releases are held back until update() or the next accepted press delivers them.
 */
#include "Loom/InputSystem.h"

#include "Loom/Cursor.h"
#include "Loom/Timer.h"
#include "tasks/ExceptionGuard.h"

#include <bit>

namespace Loom {
namespace {

constexpr const char* kSource = "Loom::InputSystem::dispatch";

/// How far apart, in pixels, two clicks in a row may be.
constexpr float kClickRadius = 4;
// There is one event for each count up to this, so a fifth quick click starts again as a single
// one.
constexpr unsigned kMostClicksInARow = 4;

constexpr struct {
    KeyCode left;
    KeyCode right;
    unsigned bit;
} kModifierKeys[] = {
    {KeyCode::LeftControl, KeyCode::RightControl, KeyModifier::Control},
    {KeyCode::LeftAlt, KeyCode::RightAlt, KeyModifier::Alt},
    {KeyCode::LeftShift, KeyCode::RightShift, KeyModifier::Shift},
};

/// The two keys that type although the window system reports no text for them.
char32_t controlCharacterOf(KeyCode key) {
    if (key == KeyCode::Return || key == KeyCode::NumpadEnter)
        return U'\r';
    return key == KeyCode::Backspace ? U'\b' : 0;
}

} // namespace

const ObjectName InputSystem::EventKeyPressed = "EventKeyPressed";
const ObjectName InputSystem::EventKeyReleased = "EventKeyReleased";
const ObjectName InputSystem::EventKeyClicked = "EventKeyClicked";
const ObjectName InputSystem::EventKeyDoubleClicked = "EventKeyDoubleClicked";
const ObjectName InputSystem::EventKeyTripleClicked = "EventKeyTripleClicked";
const ObjectName InputSystem::EventKeyQuadrupleClicked = "EventKeyQuadrupleClicked";
const ObjectName InputSystem::EventMouseMoved = "EventMouseMoved";
const ObjectName InputSystem::EventX360ControllerButtonPressed = "EventX360ControllerButtonPressed";

InputSystem::InputSystem() : Object("InputSystem") {
    resetVirtualKeyMapping();
}

// Replaces the mapping for the same key and modifiers, if there is one. Other keys may keep the
// same virtual key.
void InputSystem::setVirtualKey(unsigned virtualKey, KeyCode key, unsigned modifiers, KeyRepeat repeat) {
    std::erase_if(mMappings,
                  [&](const Mapping& old) { return old.key == key && old.modifiers == modifiers; });
    mMappings.push_back({virtualKey, key, modifiers, repeat});
}

void InputSystem::resetVirtualKeyMapping() {
    mMappings = {
        {CaretLeft, KeyCode::Left, KeyModifier::None, KeyRepeat::Yes},
        {CaretRight, KeyCode::Right, KeyModifier::None, KeyRepeat::Yes},
        {CaretToEnd, KeyCode::End, KeyModifier::None, KeyRepeat::No},
        {CaretToStart, KeyCode::Home, KeyModifier::None, KeyRepeat::No},
        {DeleteAtCaret, KeyCode::Delete, KeyModifier::None, KeyRepeat::Yes},
    };
}

unsigned InputSystem::getHeldModifiers() const {
    unsigned held = KeyModifier::None;
    for (const auto& modifier : kModifierKeys) {
        if (isKeyDown(modifier.left) || isKeyDown(modifier.right))
            held |= modifier.bit;
    }
    return held;
}

// Picks the mapping whose modifiers are all held, preferring the one that asks for the most. With
// Control and Shift held, a mapping for Control beats one for no modifiers. Among equals the later
// in the list wins, and without a fit the result is a default Mapping.
InputSystem::Mapping InputSystem::findMapping(KeyCode key) const {
    const unsigned held = getHeldModifiers();
    Mapping best;
    for (const Mapping& mapping : mMappings) {
        const bool fits = mapping.key == key && (mapping.modifiers & held) == mapping.modifiers;
        if (fits && std::popcount(mapping.modifiers) >= std::popcount(best.modifiers))
            best = mapping;
    }
    return best;
}

void InputSystem::injectKeyDown(KeyCode key, char32_t character) {
    if (mSuspensions > 0)
        return;
    update(); // or a key whose release is still held back would seem to repeat
    if (character == 0)
        character = controlCharacterOf(key);

    // KeyCode::None is never entered as held, so input that carries only a character counts as a
    // new press each time.
    if (key == KeyCode::None || mKeysDown.insert(key).second)
        fireKeyEvent(EventKeyPressed, key, character);
    else if (mRepeatEventsEnabled)
        repeatKey(key, character);
}

// A mapping without repeat loses its virtual key here, and nothing is sent unless a character
// remains. By default, holding Left repeats, while holding End gives just the first press.
void InputSystem::repeatKey(KeyCode key, char32_t character) {
    const Mapping mapping = findMapping(key);
    const unsigned virtualKey = mapping.repeat == KeyRepeat::Yes ? mapping.virtualKey : 0;
    if (virtualKey != 0 || character != 0)
        dispatch(EventKeyPressed, KeyEventArgs(this, key, virtualKey, character));
}

void InputSystem::injectKeyUp(KeyCode key) {
    if (!isKeyDown(key))
        return; // its press was dropped
    if (mSuspensions > 0) {
        // The key stays in mKeysDown until update() releases it, so listeners still get an
        // EventKeyReleased for the press they saw.
        mHeldBackReleases.insert(key);
        return;
    }
    release(key);
    if (isMouseButton(key))
        click(key);
}

// The conditions are checked afresh for each key, because a handler of the release may suspend
// input again.
void InputSystem::update() {
    // These give no click: what was under the cursor at the press is not what is there now.
    while (mSuspensions == 0 && !mHeldBackReleases.empty())
        release(*mHeldBackReleases.begin());
}

// The key is taken by value, as update() passes an element of the very set that it is erased from
// here. Both sets are updated before the event, so handlers see the key as up.
void InputSystem::release(KeyCode key) {
    mKeysDown.erase(key);
    mHeldBackReleases.erase(key);
    fireKeyEvent(EventKeyReleased, key);
}

void InputSystem::click(KeyCode button) {
    const unsigned count = countClick(button);
    fireKeyEvent(EventKeyClicked, button);

    const ObjectName repeatedClicks[] = {EventKeyDoubleClicked, EventKeyTripleClicked,
                                         EventKeyQuadrupleClicked};
    // A count of 2 picks the first entry and 4 the last; countClick() never returns more.
    if (count > 1)
        fireKeyEvent(repeatedClicks[count - 2], button);
}

// A click continues the row if it has the same button and is near enough to the last one in time
// and place. Both are measured from the previous click, not from the first of the row.
unsigned InputSystem::countClick(KeyCode button) {
    Click click{button, Timer::getInstance().getSeconds(), Cursor::getInstance().getPosition().abs(), 1};
    const bool followsLast =
        mLastClick && mLastClick->button == button &&
        (click.seconds - mLastClick->seconds) * 1000 <= static_cast<float>(mClickTimeOut) &&
        click.position.distance(mLastClick->position) <= kClickRadius;
    // 1, 2 and 3 become 2, 3 and 4, while 4 % 4 + 1 gives 1.
    if (followsLast)
        click.count = mLastClick->count % kMostClicksInARow + 1;
    mLastClick = click;
    return click.count;
}

void InputSystem::injectMousePosition(const Ogre::Vector2& position) {
    Cursor& cursor = Cursor::getInstance();
    // Must be worked out before follow() overwrites the old position.
    const Ogre::Vector2 movement = position - cursor.getPosition().abs();
    if (movement == Ogre::Vector2::ZERO)
        return;

    // The cursor follows during a suspension too; only EventMouseMoved is left out.
    ExceptionGuard::run(kSource, [&] { cursor.follow(position); });
    if (mSuspensions == 0)
        dispatch(EventMouseMoved, MouseEventArgs(this, USize(movement)));
}

void InputSystem::injectPadButtonDown(PadButton button) {
    if (mSuspensions > 0)
        return;
    dispatch(EventX360ControllerButtonPressed, PadEventArgs(this, button));
    if (button == PadButton::A)
        injectKeyDown(KeyCode::PadConfirm);
}

// Needs no check for suspension, as injectKeyUp() holds the release back itself.
void InputSystem::injectPadButtonUp(PadButton button) {
    if (button == PadButton::A)
        injectKeyUp(KeyCode::PadConfirm);
}

// The mapping is looked up for each event, so a release may carry another virtual key than its
// press if the modifiers have changed in between.
void InputSystem::fireKeyEvent(const ObjectName& event, KeyCode key, char32_t character) {
    dispatch(event, KeyEventArgs(this, key, findMapping(key).virtualKey, character));
}

void InputSystem::dispatch(const ObjectName& event, const EventArgs& args) {
    ExceptionGuard::run(kSource, [&] { fire(event, args); });
}

} // namespace Loom
