/*
 * Drags a shape along with the cursor, outside the tree of shapes. A drag by mouse saves the
 * shape's description and parent, follows the cursor with each update, and ends by putting the
 * shape back before the components of the target hear of the drop. A drag begun with
 * _startDragging() saves neither, so there is nothing to put back. Handlers that run on the way
 * may destroy shapes, which is why they are held weakly and checked again.
 */
#include "Wicker/DragNDropSupport.h"

#include "Loom/Cursor.h"
#include "Loom/ScopedValue.h"
#include "Wicker/FrameComponentBase.h"
#include "Wicker/System.h"
#include "engine/PlayerAction.h"

namespace Wicker::GUI {
namespace {

// The pointer is the owner that FrameComponentBase stores in its frame and clears when it ends;
// user data of another type would break the cast.
Loom::GameObject* getGameObject(const Shape* shape) {
    return shape ? static_cast<Loom::GameObject*>(shape->getUserData()) : nullptr;
}

bool isDraggable(const Loom::GameObject& object) {
    return std::ranges::any_of(FrameComponentBase::findAll(object), &FrameComponentBase::getDraggable);
}

void setHeldObject(Loom::GameObject* object) {
    if (Loom::PlayerActionComponent* action = findPlayerAction())
        action->setSlaveObject(object);
}

void moveToCursor(Shape& shape) {
    shape.setPosition(Loom::UVector2::relative(Loom::Cursor::getInstance().getPosition().rel()));
}

void dropOn(const Loom::WeakRef<Shape>& target) {
    Loom::GameObject* object = getGameObject(target);
    if (!object)
        return;

    // The action of one component may destroy the others, the target or the whole object.
    const auto found = FrameComponentBase::findAll(*object);
    for (const auto& component : std::vector<Loom::WeakRef<FrameComponentBase>>(found.begin(), found.end())) {
        if (component && target)
            component->onActionPerformed(Loom::ObjectEventArgs(target, object));
    }
}

} // namespace

// A shape without a parent is refused, as the drop would have no place to return it to.
bool DragNDropSupport::onStartDragging() {
    Shape* shape = ShapeManager::getInstance().getShapeCursorIsOver();
    Loom::GameObject* object = getGameObject(shape);
    if (isDragging() || !object || !shape->getParentShape() || !isDraggable(*object))
        return false;

    {
        // A drag changes neither its children nor its name, so the drop must not put those back.
        const Loom::ScopedValue withoutChildren(Shape::IgnoreChildShapesInDesc, true);
        // Saved before pickUp() changes the size and the lines below the position, the inheritance
        // and the enabled state: putBack() restores them all from here.
        mSavedDescription = shape->getObjectDesc();
        mSavedDescription->name.clear();
    }
    // Must be read before pickUp(), which takes the shape from its parent.
    mPreviousParent = shape->getParentShape();
    pickUp(*shape);
    if (!mDraggedShape) { // a handler of its sheet's change has destroyed it
        cancelDragging();
        return false;
    }

    moveToCursor(*shape);
    shape->setInheritFlags(Shape::InheritNone);
    shape->setEnabledState(Shape::eEnabledState::Disabled);
    setHeldObject(object);
    return true;
}

bool DragNDropSupport::onStopDragging() {
    if (!isMouseDrag() || !mDraggedShape || !mPreviousParent) {
        cancelDragging();
        return false;
    }

    // Looked up while the dragged shape is still out of the tree; once back, it could itself lie
    // under the cursor.
    const Loom::WeakRef target(ShapeManager::getInstance().getShapeCursorIsOver());
    // Noted now, as a handler may destroy the target and so empty the weak reference.
    const bool hasTarget = target;
    putBack();
    dropOn(target);
    // Cleared only after the drop, so that the handlers can still find out which object was held.
    setHeldObject(nullptr);
    return hasTarget;
}

void DragNDropSupport::cancelDragging() {
    // putBack() dereferences the saved description, which only a mouse drag has.
    if (!isMouseDrag())
        return;
    putBack();
    setHeldObject(nullptr);
}

void DragNDropSupport::_startDragging(Shape* shape) {
    cancelDragging();
    pickUp(*shape);
}

void DragNDropSupport::_stopDragging() {
    // Puts back the shape of a mouse drag. A shape from _startDragging() is merely let go: it
    // stays without a parent and in the size that pickUp() gave it.
    cancelDragging();
    mDraggedShape = nullptr;
    System::getInstance()._markGUIDirty();
}

void DragNDropSupport::pickUp(Shape& shape) {
    // Set before the shape leaves its parent, as a handler of that may destroy it; the caller can
    // then tell by the emptied reference.
    mDraggedShape = &shape;
    System::getInstance()._markGUIDirty(); // it is drawn over all from now on

    const Loom::URect& rectangle = shape.getRectangle();
    const Ogre::Vector2 scale = shape.getDerivedScale();
    // The derived scale is read while the shape still has its parent and goes into the size: 101
    // pixels at a scale of 1.5 become 151.
    shape.setSize(Loom::UVector2::pixels(std::trunc(static_cast<float>(rectangle.absWidth()) * scale.x),
                                         std::trunc(static_cast<float>(rectangle.absHeight()) * scale.y)));
    if (Shape* parent = shape.getParentShape())
        parent->removeChild(&shape);
}

void DragNDropSupport::putBack() {
    // The drag is over before any handler runs.
    const Loom::WeakRef<Shape> shape = std::exchange(mDraggedShape, nullptr);
    System::getInstance()._markGUIDirty();
    const Loom::WeakRef<Shape> parent = std::exchange(mPreviousParent, nullptr);
    const Loom::Ptr<Loom::ObjectDesc> description = std::move(mSavedDescription);

    if (shape && parent)
        parent->addChild(shape);
    const Loom::ScopedValue withoutChildren(Shape::IgnoreChildShapesInDesc, true);
    // Checked again, as adding it to the parent may run handlers. When only the parent is gone,
    // the shape still gets its old state back but stays without a parent.
    if (shape)
        shape->initFromDescription(*description);
}

void DragNDropSupport::onUpdate() {
    // Ends a mouse drag whose shape or former parent has been destroyed meanwhile.
    if (!mDraggedShape || !mPreviousParent)
        cancelDragging();
    if (mDraggedShape) {
        moveToCursor(*mDraggedShape);
        mDraggedShape->updateTransformIfDirty(); // a move is known once the transform follows
    }
}

// The shape hangs under no parent while it is dragged, so drawing the tree does not reach it.
void DragNDropSupport::renderDraggedObject(float timeStep, unsigned visibilityMask) {
    if (!mDraggedShape)
        return;
    mDraggedShape->updateTransformIfDirty();
    mDraggedShape->findVisibleShapes(timeStep, visibilityMask);
}

} // namespace Wicker::GUI
