// What a shape does with the input that the manager routes to it.

#include "Wicker/Shape.h"

#include "Loom/Logging.h"
#include "Wicker/ShapeManager.h"

namespace Wicker::GUI {

const Loom::ObjectName Shape::EventEntered = "EventEntered";
const Loom::ObjectName Shape::EventLeft = "EventLeft";
const Loom::ObjectName Shape::EventPressed = "EventPressed";
const Loom::ObjectName Shape::EventReleased = "EventReleased";
const Loom::ObjectName Shape::EventClicked = "EventClicked";
const Loom::ObjectName Shape::EventDoubleClicked = "EventDoubleClicked";
const Loom::ObjectName Shape::EventTripleClicked = "EventTripleClicked";
const Loom::ObjectName Shape::EventQuadrupleClicked = "EventQuadrupleClicked";
const Loom::ObjectName Shape::EventActivated = "EventActivated";
const Loom::ObjectName Shape::EventDeactivated = "EventDeactivated";
const Loom::ObjectName Shape::EventShown = "EventShown";
const Loom::ObjectName Shape::EventHidden = "EventHidden";

// While the manager does not respect the enabled state, every shape reports Enabled here. The
// handlers below test mEnabledState itself and are not affected by that setting.
Shape::eEnabledState Shape::_getEnabledState() const {
    return ShapeManager::getInstance().getRespectEnabledState() ? mEnabledState : eEnabledState::Enabled;
}

bool Shape::fireEvent(const Loom::ObjectName& event, const Loom::EventArgs* args) {
    return args ? fire(event, *args) : fire(event);
}

// True means that a script dealt with the event; a shape without scripts returns false.
bool Shape::executeScriptedEventHandler(ScriptedBehavior::eEventType type, const Loom::EventArgs& args) {
    return mBehavior && mBehavior->executeEventHandler(type, args);
}

// Runs the script first and fires the event only if the script did not deal with it. True tells
// the caller to go on to its own virtual hook. After false the shape may be gone, so the caller
// must not touch it.
bool Shape::announce(ScriptedBehavior::eEventType script, const Loom::ObjectName& event,
                     const Loom::EventArgs& args) {
    if (mEnabledState == eEnabledState::Disabled)
        return false;

    const Loom::WeakRef self(this);
    if (executeScriptedEventHandler(script, args) || !self)
        return false;
    fire(event, args);
    // A handler of the event may have destroyed the shape even though the script left it alone.
    return self != nullptr;
}

void Shape::onCursorEntered() {
    if (announce(ScriptedBehavior::CursorEntered, EventEntered, Loom::EventArgs(this)))
        _onCursorEntered();
}

// Unlike entering, leaving is not held back by the Disabled state, so a shape that is disabled
// under the cursor still hears that the cursor left. The event also comes before the script here.
void Shape::onCursorLeft() {
    const Loom::WeakRef self(this);
    fire(EventLeft);
    if (!self)
        return;

    // Cleared before the script runs, so that a script asking for the shape under the cursor gets
    // this one and not a child that was just left.
    mChildUnderCursor = nullptr;
    if (!executeScriptedEventHandler(ScriptedBehavior::CursorLeft, Loom::EventArgs(this)) && self)
        _onCursorLeft();
}

void Shape::onActivated() {
    // The request goes out before the event, because a handler may destroy the shape and leave
    // nothing to move.
    if (mMoveToFrontOnActivate)
        ShapeManager::getInstance().moveToFrontRequest(this);

    const Loom::WeakRef self(this);
    fire(EventActivated);
    if (self)
        _onActivated();
}

void Shape::onDeactivated() {
    const Loom::WeakRef self(this);
    fire(EventDeactivated);
    if (self)
        _onDeactivated();
}

// This and the key handlers after it differ only in the script type, the event and the hook. The
// hook runs last, and only if announce() left both the event unclaimed and the shape alive.
void Shape::onPressed(unsigned virtualKey) {
    if (announce(ScriptedBehavior::KeyPressed, EventPressed, VirtualKeyEventArgs(this, virtualKey)))
        _onPressed(virtualKey);
}

void Shape::onReleased(unsigned virtualKey) {
    if (announce(ScriptedBehavior::KeyReleased, EventReleased, VirtualKeyEventArgs(this, virtualKey)))
        _onReleased(virtualKey);
}

void Shape::onClicked(unsigned virtualKey) {
    if (announce(ScriptedBehavior::KeyClicked, EventClicked, VirtualKeyEventArgs(this, virtualKey)))
        _onClicked(virtualKey);
}

void Shape::onDoubleClicked(unsigned virtualKey) {
    if (announce(ScriptedBehavior::KeyDoubleClicked, EventDoubleClicked,
                 VirtualKeyEventArgs(this, virtualKey)))
        _onDoubleClicked(virtualKey);
}

void Shape::onTripleClicked(unsigned virtualKey) {
    if (announce(ScriptedBehavior::KeyTripleClicked, EventTripleClicked,
                 VirtualKeyEventArgs(this, virtualKey)))
        _onTripleClicked(virtualKey);
}

void Shape::onQuadrupleClicked(unsigned virtualKey) {
    if (announce(ScriptedBehavior::KeyQuadrupleClicked, EventQuadrupleClicked,
                 VirtualKeyEventArgs(this, virtualKey)))
        _onQuadrupleClicked(virtualKey);
}

// Dragging has neither a script nor an event here; the hook is all that runs.
void Shape::onDragged(const Ogre::Vector2& delta) {
    if (mEnabledState != eEnabledState::Disabled)
        _onDragged(delta);
}

// Logs the character's number, so 'A' appears as 65.
void Shape::injectChar(unsigned character) {
    Loom::logProgress("Wicker::GUI::Shape::injectChar", std::to_string(character));
}

void Shape::onUpdate(unsigned, float, const Ogre::Vector2& cursor) {
    if (mEnabledState == eEnabledState::Disabled || ShapeManager::getInstance().getTransformModeActive()) {
        // A shape that takes no part must not keep a child from an earlier update, or
        // getChildShapeCursorIsOver() would still lead to it.
        mChildUnderCursor = nullptr;
        return;
    }

    const Loom::WeakRef self(this);
    Shape* found = findDescendantAt(cursor);
    // The search updates the children, whose handlers may have destroyed this shape.
    if (self)
        setChildUnderCursor(found);
}

// Finds the enabled shape under the point, trying the last child first. Each child that is hit
// updates itself, which repeats this search one level down, and is then asked for the deepest
// shape it found. Null means that no descendant wants the cursor.
Shape* Shape::findDescendantAt(const Ogre::Vector2& point) {
    const ShapeManager& manager = ShapeManager::getInstance();
    const auto isHit = [&](const Shape& shape) {
        // A disabled shape is passed over only while the manager respects the state. Otherwise it
        // still gets its update, but cannot be the result, which has to be Enabled.
        if (shape.mEnabledState == eEnabledState::Disabled && manager.getRespectEnabledState())
            return false;
        const bool isPresent =
            shape._getVisible(manager.getVisibilityMask()) || shape._getEnabledEvenIfNotVisible();
        return isPresent && shape.containsAbsolute(point);
    };

    // A child's onUpdate may fire events, so the list may shrink or vanish under the walk.
    const Loom::WeakRef self(this);
    // The test comes before the decrement, so with three children the body sees 2, 1 and 0, and an
    // empty list ends at once without wrapping below zero.
    for (unsigned index = getChildCount(); self && index-- > 0;) {
        Shape* child = getChildShape(index);
        if (!child || !isHit(*child))
            continue;

        const Loom::WeakRef watched(child);
        child->onUpdate(UpdateHovered, 0, point);
        Shape* deepest = watched ? child->getChildShapeCursorIsOver(Search::Deep) : nullptr;
        // A child without an enabled shape under the point does not end the search. A PassThrough
        // frame covering the screen thus lets the cursor reach the siblings behind it, while
        // enabled shapes inside the frame are still found.
        if (deepest && deepest->mEnabledState == eEnabledState::Enabled)
            return deepest;
    }
    return nullptr;
}

// Returns this shape when no child is under the cursor, so the result is never null. A deep search
// follows the chain from shape to shape until it ends.
Shape* Shape::getChildShapeCursorIsOver(Search search) {
    if (!mChildUnderCursor)
        return this;
    return search == Search::Deep ? mChildUnderCursor->getChildShapeCursorIsOver(search)
                                  : mChildUnderCursor.get();
}

} // namespace Wicker::GUI
