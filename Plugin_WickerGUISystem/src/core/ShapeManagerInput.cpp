// The hovered and the active shape, and the input that goes to them.

#include "Wicker/ShapeManager.h"

#include "Loom/Cursor.h"
#include "Loom/GameStateManager.h"
#include "Loom/InputSystem.h"
#include "Wicker/EditingGameState.h"
#include "core/TabOrder.h"

namespace Wicker::GUI {
namespace {

// The event is held by reference, so building the table does not read the input system's names,
// whose own initialization may run later.
struct KeyRoute {
    const Loom::ObjectName& event;
    void (Shape::*handler)(unsigned virtualKey);
};

// Key presses are missing here on purpose of the flow: onKeyPressed may first have to change the
// active shape before it tells it.
const KeyRoute kKeyRoutes[] = {
    {Loom::InputSystem::EventKeyReleased, &Shape::onReleased},
    {Loom::InputSystem::EventKeyClicked, &Shape::onClicked},
    {Loom::InputSystem::EventKeyDoubleClicked, &Shape::onDoubleClicked},
    {Loom::InputSystem::EventKeyTripleClicked, &Shape::onTripleClicked},
    {Loom::InputSystem::EventKeyQuadrupleClicked, &Shape::onQuadrupleClicked},
};

// Asks the order for the first shape that follows tabIndex on the root sheet. At the end of the
// chain the result is null with TabWrap::No; otherwise a second search leaves tabIndex out and so
// starts again at the chain's other end.
Shape* findInTabChain(const ShapeManager& manager, TabOrder order, int tabIndex, Shape::TabWrap wrap) {
    const auto isOnRootSheet = [&](const Shape& shape) {
        return shape.belongsToSheet(manager.getRootSheet());
    };
    // With the forward order and tab indexes 1, 2 and 5, a search from 2 finds 5. Which way
    // "follows" points depends on the order alone.
    const auto follows = [&](const Shape& shape) {
        return order.precedes(tabIndex, shape.getTabIndex()) && isOnRootSheet(shape) &&
               shape._getVisible(manager.getVisibilityMask());
    };

    Shape* next = order.findFirst(manager.getObjectIterator(), follows);
    return next || wrap == Shape::TabWrap::No ? next
                                              : order.findFirst(manager.getObjectIterator(), isOnRootSheet);
}

} // namespace

void ShapeManager::configureDefaultKeyMapping() {
    using Loom::KeyCode;
    Loom::InputSystem& input = Loom::InputSystem::getInstance();
    input.setVirtualKey(KeyOpenEditor, KeyCode::F10, Loom::KeyModifier::Control | Loom::KeyModifier::Shift);
    input.setVirtualKey(KeyPrimaryButton, KeyCode::MouseLeft);
    input.setVirtualKey(KeySecondaryButton, KeyCode::MouseRight);
    // The pad shares its virtual key with the left mouse button, so a shape, which is given only
    // the virtual key, handles both alike.
    input.setVirtualKey(KeyPrimaryButton, KeyCode::PadConfirm);
    input.setVirtualKey(KeyPageDown, KeyCode::PageDown);
    mActivationKey = KeyPrimaryButton;
}

void ShapeManager::openEditor() {
    static const Loom::ObjectName editor = EditingGameState::kName;
    // Without a state manager, or if the editor's state is not registered, the call does nothing.
    if (Loom::GameStateManager* states = Loom::GameStateManager::getInstancePtr();
        states && states->has(editor))
        states->pushGameStateName(editor);
}

// Routing

bool ShapeManager::onInputEvent(const Loom::ObjectName& event, const Loom::EventArgs& args) {
    // Whatever is not a key event takes the mouse path, so onMouseEvent may cast the arguments
    // only once it knows the event.
    if (args.isType(Loom::KeyEventArgs::kTypeId))
        onKeyEvent(event, args.as<Loom::KeyEventArgs>());
    else
        onMouseEvent(event, args);
    // Asked after the handlers have run, so the answer reflects any change they made. It does not
    // say whether this one event was handled.
    return isConsumingInput();
}

void ShapeManager::onKeyEvent(const Loom::ObjectName& event, const Loom::KeyEventArgs& args) {
    if (event == Loom::InputSystem::EventKeyPressed)
        onKeyPressed(args);
    for (const KeyRoute& route : kKeyRoutes) {
        // The active shape is looked up anew for each route, as a handler may clear or replace it.
        // A release therefore goes to the shape that is active now, which need not be the one that
        // got the press.
        if (event == route.event && mActiveShape)
            (mActiveShape.get()->*route.handler)(args.getVirtualKey());
    }
}

void ShapeManager::onKeyPressed(const Loom::KeyEventArgs& args) {
    // This tests the physical key. The pad's confirm key, though mapped to the same virtual key as
    // the left button, leaves the activation alone and goes to the shape that is already active.
    if (Loom::isMouseButton(args.getKey())) {
        // The hovered shape is brought up to date first, since it is the one the click activates.
        // In transform mode it stays as it was.
        if (!mTransformModeActive)
            updateShapeCursorIsOver();
        // A click on the active shape deactivates and activates it again. A click that hits no
        // shape leaves none active, because activateShape ignores null.
        dropActiveShape();
        activateShape(mHoveredShape);
    } else if (args.getVirtualKey() == KeyOpenEditor) {
        openEditor();
    }

    // This comes after the activation, so a newly clicked shape gets the very press that activated
    // it. The active shape is tested again before onPressed, because injectChar may have ended its
    // activation.
    if (mActiveShape && args.getCharacter() != 0)
        mActiveShape->injectChar(args.getCharacter());
    if (mActiveShape && args.getVirtualKey() != 0)
        mActiveShape->onPressed(args.getVirtualKey());
}

void ShapeManager::onMouseEvent(const Loom::ObjectName& event, const Loom::EventArgs& args) {
    const bool moved = event == Loom::InputSystem::EventMouseMoved;
    // The software cursor follows the mouse in transform mode too, so this stands before the test
    // of that mode.
    if (moved)
        updateSoftwareCursor();
    if (!mTransformModeActive)
        updateShapeCursorIsOver();
    // No button is tested here: an active shape hears of each mouse move, and its onDragged has to
    // decide whether that is a drag.
    if (moved && mActiveShape)
        mActiveShape->onDragged(args.as<Loom::MouseEventArgs>().getMovement().abs());
}

// Hover and activation. Each pointer changes before the shape is told, because its handlers may change it
// again.

Shape* ShapeManager::updateShapeCursorIsOver() {
    if (!mRootSheet || mRootSheet->getChildCount() == 0)
        return nullptr;
    setHoveredShape(mRootSheet->findDescendantAt(Loom::Cursor::getInstance().getPosition().abs()));
    // Returns the member and not the shape just found, as the handlers called on the way may have
    // changed it.
    return mHoveredShape;
}

void ShapeManager::setHoveredShape(Shape* shape) {
    if (shape == mHoveredShape)
        return;

    // The old shape's onCursorLeft may destroy the new one. The weak reference then turns null,
    // and nothing is hovered.
    const Loom::WeakRef next(shape);
    dropHoveredShape();
    mHoveredShape = next;
    if (next) {
        next->onCursorEntered();
        // If onCursorEntered destroyed the shape or moved the hover elsewhere, the event would
        // report a state that no longer holds. A change to null skips this block and is still
        // reported.
        if (!next || next != mHoveredShape)
            return;
    }
    fireShapeEvent(EventShapeCursorIsOverChanged, next);
}

void ShapeManager::dropHoveredShape() {
    // A handler that drops the hovered shape again finds null here, so the shape is told only
    // once.
    if (Shape* shape = std::exchange(mHoveredShape, nullptr))
        shape->onCursorLeft();
}

void ShapeManager::activateShape(Shape* shape) {
    // A shape that is still active is not deactivated here, so callers run dropActiveShape first.
    if (!shape)
        return;
    mActiveShape = shape;
    shape->onActivated();
    // The raw pointer is only compared until this holds. If onActivated destroyed the shape or
    // activated another, the event is left out.
    if (shape == mActiveShape)
        fireShapeEvent(EventActiveShapeChanged, shape);
}

void ShapeManager::dropActiveShape() {
    if (Shape* shape = std::exchange(mActiveShape, nullptr))
        shape->onDeactivated();
}

// The tab chain

Shape* ShapeManager::getNextShapeInTabIndexChain(int tabIndex, Shape::TabWrap wrap) const {
    return findInTabChain(*this, kTabForwards, tabIndex, wrap);
}

Shape* ShapeManager::getPreviousShapeInTabIndexChain(int tabIndex, Shape::TabWrap wrap) const {
    return findInTabChain(*this, kTabBackwards, tabIndex, wrap);
}

void ShapeManager::moveToNextShape(Shape::TabWrap wrap) {
    // Without an active shape there is no tab index to start from, and a shape without a parent is
    // not moved on from.
    if (mActiveShape && mActiveShape->getParentShape())
        moveActivationTo(getNextShapeInTabIndexChain(mActiveShape->getTabIndex(), wrap));
}

void ShapeManager::moveToPreviousShape(Shape::TabWrap wrap) {
    if (mActiveShape && mActiveShape->getParentShape())
        moveActivationTo(getPreviousShapeInTabIndexChain(mActiveShape->getTabIndex(), wrap));
}

void ShapeManager::moveActivationTo(Shape* shape) {
    if (!shape)
        return;

    // Moving the cursor and deactivating the old shape may both run handlers that destroy the
    // target, so it is followed weakly.
    const Loom::WeakRef next(shape);
    const Ogre::Vector2 centre = shape->getTransformedCenter();
    // The cursor goes along so that the next hover search looks where the activation went. A
    // centre of (100.7, 50.5) gives the whole pixel (100, 50).
    Loom::Cursor::getInstance().setPosition({std::trunc(centre.x), std::trunc(centre.y)});
    // If the chain wrapped round to the same shape, only the cursor moves.
    if (next && next != mActiveShape) {
        dropActiveShape();
        activateShape(next);
    }
}

} // namespace Wicker::GUI
