#pragma once

#include "Loom/Singleton.h"
#include "Wicker/Shape.h"

namespace Wicker::GUI {

/// Takes a shape out of the tree, moves it with the cursor and draws it over the sheets.
///
/// A mouse drag carries the frame of a draggable game object, and ends by using that object on the one it is
/// dropped on. A manual drag only carries; what it means is the caller's business. Either ends when its shape
/// is destroyed.
class DragNDropSupport : public Loom::Singleton<DragNDropSupport> {
public:
    bool isDragging() const { return mDraggedShape != nullptr; }
    Shape* getDraggedShape() const { return mDraggedShape; }

    // Mouse drags

    /// Picks up the shape under the cursor; false when it is not draggable, or a drag is running.
    bool onStartDragging();
    /// Puts the shape back and drops it on the shape under the cursor; false when there is none.
    bool onStopDragging();
    /// Puts the shape back, with no drop.
    void cancelDragging();

    // Manual drags

    void _startDragging(Shape* shape);
    /// The caller puts the shape back, and restores its size and position.
    void _stopDragging();

    // The shape manager's frame

    void onUpdate();
    void renderDraggedObject(float timeStep, unsigned visibilityMask);

private:
    bool isMouseDrag() const { return mSavedDescription != nullptr; }
    void pickUp(Shape& shape);
    void putBack();

    Loom::WeakRef<Shape> mDraggedShape;
    Loom::WeakRef<Shape> mPreviousParent;
    Loom::Ptr<Loom::ObjectDesc> mSavedDescription;
};

} // namespace Wicker::GUI
