// A shape's parent and children.

#include "Wicker/Shape.h"

#include "Loom/Exception.h"
#include "Wicker/ShapeManager.h"
#include "core/TabOrder.h"

#include <algorithm>

namespace Wicker::GUI {
namespace {

bool liesBehind(const Shape* shape, const Shape* other) {
    return shape->getDepth() > other->getDepth();
}

Shape* findTabNeighbour(const std::vector<Shape*>& shapes, TabOrder order, int tabIndex,
                        Shape::TabWrap wrap) {
    Shape* next = order.findFirst(
        shapes, [&](const Shape& shape) { return order.precedes(tabIndex, shape.getTabIndex()); });
    if (next || wrap == Shape::TabWrap::No)
        return next;
    return order.findFirst(shapes, [](const Shape&) { return true; });
}

/// A shape that is neither a part of its parent nor the manager's to destroy lives on.
void destroyOrphan(Shape* shape) {
    if (shape->getHasOutsideOwner())
        return;
    if (shape->getInternal())
        delete shape;
    else if (ShapeManager* manager = ShapeManager::getInstancePtr())
        manager->destroyShape(*shape);
}

} // namespace

void Shape::addChild(Shape* child) {
    for (const Shape* shape = this; shape; shape = shape->mParent) {
        if (shape == child)
            throw Loom::Exception("The shape '" + child->getNameAsString() +
                                  "' cannot become its own ancestor");
    }

    // Nothing calls out before the sheets are told.
    Shape* const oldParent = child->mParent;
    if (oldParent)
        oldParent->detachChild(child);
    mChildren.push_back(child);
    child->setParentShape(this);
    _markChildShapeDepthsDirty();

    if (!oldParent) {
        _notifySheetChanged();
        return;
    }
    const Loom::WeakRef self(this);
    oldParent->_notifySheetChanged();
    if (self)
        _notifySheetChanged();
}

void Shape::removeChild(Shape* child) {
    if (!child || child->mParent != this)
        return;
    detachChild(child);
    _notifySheetChanged();
}

void Shape::detachChild(Shape* child) {
    // From the end, where a new shape waits on the root sheet until its real parent takes it.
    mChildren.erase(std::find(mChildren.rbegin(), mChildren.rend(), child).base() - 1);
    child->setParentShape(nullptr);
    if (mChildUnderCursor == child)
        mChildUnderCursor = nullptr;
}

void Shape::setParentShape(Shape* parent) {
    mParent = parent;
    markDerivedAlphasStale();
    _markTransformDirty();
    markGUIDirty(); // what is drawn, and in which order
}

void Shape::removeAllChildren() {
    for (Shape* child : mChildren)
        child->setParentShape(nullptr);
    mChildren.clear();
    mChildUnderCursor = nullptr;
}

void Shape::destroyChildShape(Shape* child) {
    if (!child || child->mParent != this)
        return;

    if (child->mHasOutsideOwner)
        removeChild(child);
    else if (!ShapeManager::getInstance().destroyShape(*child, Loom::Force::Yes))
        delete child;
}

void Shape::destroyChildren() {
    // All are detached first: the end of one runs handlers, which must not come upon this half-destroyed
    // shape.
    const std::vector<Loom::WeakRef<Shape>> orphans(mChildren.begin(), mChildren.end());
    removeAllChildren();
    for (Shape* orphan : orphans) {
        if (orphan && !orphan->mParent)
            destroyOrphan(orphan);
    }
}

bool Shape::hasChildShape(const Shape* child, unsigned* index) const {
    const auto found = std::ranges::find(mChildren, child);
    if (found == mChildren.end())
        return false;
    if (index)
        *index = static_cast<unsigned>(found - mChildren.begin());
    return true;
}

Shape* Shape::getNextChildShape(int tabIndex, TabWrap wrap) const {
    return findTabNeighbour(mChildren, kTabForwards, tabIndex, wrap);
}

Shape* Shape::getPreviousChildShape(int tabIndex, TabWrap wrap) const {
    return findTabNeighbour(mChildren, kTabBackwards, tabIndex, wrap);
}

Shape& Shape::getTop() {
    return mParent ? mParent->getTop() : *this;
}

Sheet* Shape::getSheet() {
    return getTop().asSheet();
}

bool Shape::belongsToSheet(const Sheet* sheet) const {
    return mParent ? mParent->belongsToSheet(sheet) : this == sheet;
}

void Shape::_notifySheetChanged() {
    if (Sheet* sheet = getSheet())
        sheet->fire(Sheet::EventSheetStateChanged, Loom::ObjectEventArgs(sheet, this));
}

void Shape::setDepth(unsigned depth) {
    // The children stand sorted whenever their depths are not marked as changed.
    if (depth == mDepth)
        return;
    mDepth = depth;
    if (mParent)
        mParent->_markChildShapeDepthsDirty();
}

void Shape::_markChildShapeDepthsDirty() {
    mChildDepthsDirty = true;
    markBranchDirty();
    markGUIDirty();
}

void Shape::updateChildDepthSorting() {
    // Sorting allocates, even where there is nothing to move.
    if (mChildDepthsDirty && !std::ranges::is_sorted(mChildren, liesBehind))
        std::ranges::stable_sort(mChildren, liesBehind);
    mChildDepthsDirty = false;
}

void Shape::moveChildToFront(Shape* child) {
    updateChildDepthSorting();
    const auto found = std::ranges::find(mChildren, child);
    if (found == mChildren.end())
        return;
    std::rotate(found, found + 1, std::upper_bound(found, mChildren.end(), child, liesBehind));
    markGUIDirty();
}

} // namespace Wicker::GUI
