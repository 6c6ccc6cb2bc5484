// A shape's place on the screen.
//
// A change marks the shape itself and the path from it to the top of its tree. An update starts at the top,
// follows the marked paths, and recomputes each marked shape with all that lies below it.

#include "Wicker/Shape.h"

#include "Wicker/Sheet.h"
#include "Wicker/System.h"

#include <algorithm>
#include <utility>

namespace Wicker::GUI {

void Shape::setPosition(const Loom::UVector2& position) {
    if (position == mPosition)
        return;
    mPosition = position;
    _markTransformDirty();
}

void Shape::setScale(const Ogre::Vector2& scale) {
    if (!holdsOtherBits(scale, mScale))
        return;
    mScale = scale;
    _markTransformDirty();
}

void Shape::setShear(const Ogre::Vector2& shear) {
    if (!holdsOtherBits(shear, mShear))
        return;
    mShear = shear;
    _markTransformDirty();
}

void Shape::setRotation(const Ogre::Radian& rotation) {
    if (!holdsOtherBits(rotation, mRotation))
        return;
    mRotation = rotation;
    _markTransformDirty();
}

void Shape::resetTransform() {
    setPosition(Loom::UVector2::ZERO);
    setScale(1);
    setShear({0, 0});
    setRotation(Ogre::Radian(0));
}

void Shape::setInheritFlags(unsigned flags) {
    if (flags == mInheritFlags)
        return;
    mInheritFlags = flags;
    markDerivedAlphasStale();
    _markTransformDirty();
    markGUIDirty();
}

// A new place alone does not make the GUI dirty: the update that gives a shape its new transform tells the
// System, which lets the shape write its new places or else rebuilds.
void Shape::markBranchDirty() {
    for (Shape* shape = this; shape && !shape->mBranchDirty; shape = shape->mParent)
        shape->mBranchDirty = true;
}

const Matrix2D& Shape::getTransform() {
    updateTransformIfDirty();
    return mTransform;
}

void Shape::updateTransform() {
    _markTransformDirty();
    updateTransformIfDirty();
}

void Shape::updateTransformIfDirty() {
    if (Shape& top = getTop(); top.mBranchDirty)
        top.updateBranch(System::getInstance().getArea().asVector2(), Update::Nothing);
}

// Here, and not with the System's other functions, so that the update inlines them.
template <class Place>
void System::noteMove(Place&& place) {
    if (mDirty)
        return;
    if (!mUpdatingShapes || !place())
        mDirty = true;
}

void System::_noteMovedShape(Shape& shape) {
    noteMove([&] { return shape._placeVerticesAnew(*this); });
}

void System::_noteMovedLeaves(Shape& parent) {
    noteMove([&] { return parent._placeLeavesAnew(*this); });
}

bool Shape::_placeLeavesAnew(System& system) {
    return std::ranges::all_of(mChildren, [&](Shape* child) {
        return !child->mChildren.empty() || child->_placeVerticesAnew(system);
    });
}

// Inlined into the update of a branch, where most calls come from.
[[gnu::always_inline]] inline void Shape::composeTransform() {
    const Shape* source = !mParent || (mInheritFlags & InheritTransform) ? mParent : getSheet();
    const Matrix2D& base = source ? source->mTransform : Matrix2D::IDENTITY;
    if (mLocalIsTranslation) {
        mTransform = base;
        mTransform.setTranslation(base.transform(mLocalTransform.getTranslation()));
    } else {
        mTransform = base * mLocalTransform;
    }
    ++mTransformVersion;
}

void Shape::updateBranch(const Ogre::Vector2& parentSize, Update update) {
    if (mTransformDirty)
        update = std::max(update, Update::Resolve);

    bool sizeChanged = false;
    if (update >= Update::Resolve) {
        const Ogre::Vector2 size = updateRectangleBase(parentSize);
        sizeChanged = size != std::exchange(mOfferedSize, size);
        resolveLocalTransform();
    }
    System* system = System::getInstancePtr();
    if (update >= Update::Compose) {
        composeTransform();
        if (system)
            system->_noteMovedShape(*this);
    }
    mTransformDirty = false;
    mBranchDirty = false;

    // A parent that only moved leaves its children's layout as it was. Below a sheet, the sizes may refer to
    // the sheet's.
    Update childUpdate = update;
    if (update == Update::Resolve && asSheet())
        childUpdate = Update::ResolveAll;
    else if (update == Update::Resolve && !sizeChanged)
        childUpdate = Update::Compose;

    if (mChildDepthsDirty)
        updateChildDepthSorting();
    bool composedLeaves = false;
    for (Shape* child : mChildren) {
        if (childUpdate == Update::Compose && child->mChildren.empty() && !child->mTransformDirty &&
            !child->mChildDepthsDirty) {
            // All that the call would do to a leaf that only follows its parent.
            child->composeTransform();
            child->mBranchDirty = false;
            composedLeaves = true;
        } else if (childUpdate != Update::Nothing || child->mBranchDirty) {
            child->updateBranch(mOfferedSize, childUpdate);
        }
    }
    // Then all leaves moved, those composed here and any that updated themselves.
    if (composedLeaves && system)
        system->_noteMovedLeaves(*this);
}

void Shape::resolveLocalTransform() {
    const Ogre::Vector2 position = mPosition.asAbsolute(getRectangle().referenceSize);
    // Most shapes are only placed, and that needs no product of matrices.
    mLocalIsTranslation =
        mScale == Ogre::Vector2(1, 1) && mShear == Ogre::Vector2(0, 0) && mRotation == Ogre::Radian(0);
    if (mLocalIsTranslation)
        mLocalTransform = {1, 0, position.x, 0, 1, position.y, 0, 0, 1};
    else
        mLocalTransform.makeTransform(position, mScale, mRotation, mShear);
}

void Shape::transformPoints(std::span<const Ogre::Vector2> in, std::span<Ogre::Vector2> out) const {
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = mTransform.transform(in[i]);
}

Ogre::Vector2 Shape::getDerivedScale() const {
    return mParent && (mInheritFlags & InheritTransform) ? mScale * mParent->getDerivedScale() : mScale;
}

bool Shape::containsAbsolute(const Ogre::Vector2& point) const {
    return Loom::Math::contains(getShapeCornerPoints(), point);
}

bool Shape::contains(const Loom::UVector2& point) const {
    const Loom::Rect2D screen{Loom::URect::TOTAL_X, Loom::URect::TOTAL_Y};
    return containsAbsolute(point.asAbsolute(screen.asVector2()));
}

} // namespace Wicker::GUI
