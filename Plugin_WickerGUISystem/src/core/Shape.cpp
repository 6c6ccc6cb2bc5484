// A shape's life, name and appearance, and how it is drawn.

#include "Wicker/Shape.h"

#include "Loom/StringMultiTable.h"
#include "Loom/StringUtil.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/System.h"

namespace Wicker::GUI {

Shape::Shape(const Loom::ObjectName& name) : Object(name) {}

// Inside a constructor the call reaches Shape's own version, and the explicit scope says so. What
// a derived class adds to the description has to be applied by that class.
Shape::Shape(const Loom::ObjectDesc& desc) : Shape(desc.name) {
    Shape::initFromDescription(desc);
}

Shape::~Shape() {
    markGUIDirty(); // what it drew goes
    // Weak references expire before the manager and the parent are called, so code reached from
    // there that holds one finds null and not a shape that is half gone.
    expireWeakRefs();
    // holds() compares the address as well as the name. A shape that merely shares its name with a
    // managed one must not remove the other's key.
    if (ShapeManager* manager = ShapeManager::getInstancePtr(); manager && manager->holds(*this))
        manager->remove(getName());
    if (mParent)
        mParent->removeChild(this);
    destroyChildren();
}

// For a managed shape the name is also its key in the manager. On the way back from _renameShape
// the map no longer has the old name, which getName() still returns, so holds() is false and the
// else branch stores the new one. The manager may settle on another name than the one asked for.
void Shape::setName(const Loom::ObjectName& name) {
    if (name == getName())
        return;

    // The manager moves the key first, and then comes back here.
    if (ShapeManager* manager = ShapeManager::getInstancePtr(); manager && manager->holds(*this))
        manager->_renameShape(*this, name);
    else
        Object::setName(name);
}

// Replaces the trailing number by the first one from 1 up that is free: "button12" gives
// "button1", or "button2" if that is taken, and "ok" gives "ok1". The result is not reserved, so
// it must be used before another shape takes it.
Loom::ObjectName Shape::generateShapeName(const Loom::ObjectName& name) {
    const std::string base = Loom::StringUtil::removeTrailingDigits(name.toString());
    for (unsigned counter = 1;; ++counter) {
        const Loom::ObjectName candidate = base + std::to_string(counter);
        if (!ShapeManager::getInstance().has(candidate))
            return candidate;
    }
}

Loom::ObjectName Shape::_getTypeName() const {
    return ShapeDesc::TypeName;
}

// A setter that marks anything changes nothing for a value that the shape holds already. Floats compare by
// their bits, so that a -0 that a description gives is kept, and saved, as such.

void Shape::setAlpha(float alpha) {
    // Clamping comes before the comparison, so 1.5 on a shape whose alpha is 1 already marks
    // nothing.
    const float clamped = Loom::Math::clamp(alpha, 0, 1);
    if (!holdsOtherBits(clamped, mAlpha))
        return;
    mAlpha = clamped;
    markDerivedAlphasStale();
    markGUIDirty();
}

void Shape::setAlphaInherited(bool inherited) {
    if (inherited == getAlphaInherited())
        return;
    // Only the InheritAlpha bit changes; the other inheritance flags keep their state.
    mInheritFlags = inherited ? mInheritFlags | InheritAlpha : mInheritFlags & ~InheritAlpha;
    markDerivedAlphasStale();
    markGUIDirty();
}

void Shape::setBackgroundColor(const Ogre::ColourValue& colour) {
    if (!holdsOtherBits(colour, mBackgroundColor))
        return;
    mBackgroundColor = colour;
    markGUIDirty();
}

void Shape::setImageSetName(const Loom::ObjectName& name) {
    // An empty name and DEFAULT both leave mImageSet null, which getImageSet() answers with the
    // default set. A name that is not found also leaves it null, so getImageSetName() then returns
    // EMPTY and the missing name is not saved.
    const bool namesASet = name.isValid() && name != Loom::ObjectName::DEFAULT;
    mImageSet = namesASet ? ImageSetManager::getInstance().getByName(name) : nullptr;
    if (namesASet && !mImageSet)
        ImageSetManager::getInstance().reportMissing(*this, name,
                                                     "there is no image set or texture of that name");
    markGUIDirty();
}

const Loom::ObjectName& Shape::getImageSetName() const {
    return mImageSet ? mImageSet->getName() : Loom::ObjectName::EMPTY;
}

ImageSet* Shape::_getImageSet() const {
    return mImageSet;
}

ImageSet* Shape::getImageSet() const {
    if (ImageSet* own = mImageSet)
        return own;
    // Looked up on each call rather than stored, so a shape without a set of its own follows a
    // change of the default.
    return ImageSetManager::getInstance().getDefaultImageSet();
}

// The override wins over the image set. The result is null when there is neither an override nor a
// set, own or default.
MaterialData* Shape::getMaterialData() const {
    if (mOverrideMaterialData)
        return mOverrideMaterialData;
    ImageSet* imageSet = getImageSet();
    return imageSet ? imageSet->getMaterialData() : nullptr;
}

void Shape::setVisible(bool visible) {
    if (visible == mVisible)
        return;
    mVisible = visible;
    markGUIDirty();
    // Comes last because a handler may destroy the shape; no member may be touched after it.
    // Callers that go on using the shape have to watch it with a weak reference, as
    // initFromShapeDesc() does.
    fire(visible ? EventShown : EventHidden);
}

void Shape::setVisibilityFlags(unsigned flags) {
    if (flags == mVisibilityFlags)
        return;
    mVisibilityFlags = flags;
    markGUIDirty();
}

// A shape that fails the visibility test takes its whole subtree with it, whatever the children's
// own flags say. It queues itself before its children.
void Shape::findVisibleShapes(float timeStep, unsigned visibilityMask) {
    if (!_getVisible(visibilityMask))
        return;
    queueForRendering(timeStep, visibilityMask);
    if (mFindVisibleChildShapes && !mChildren.empty())
        findVisibleChildShapes(timeStep, visibilityMask);
}

void Shape::findVisibleChildShapes(float timeStep, unsigned visibilityMask) {
    for (Shape* child : mChildren)
        child->findVisibleShapes(timeStep, visibilityMask);
}

// Alpha goes to the highest byte, then blue, green and red: opaque red becomes 0xFF0000FF. The
// clamp keeps a channel from spilling into its neighbour's byte, and the conversion cuts off the
// fraction, so 0.5 gives 127.
std::uint32_t Shape::packColour(const Ogre::ColourValue& colour) {
    const auto byte = [](float channel) {
        return static_cast<std::uint32_t>(Loom::Math::clamp(channel, 0, 1) * 255);
    };
    return byte(colour.a) << 24 | byte(colour.b) << 16 | byte(colour.g) << 8 | byte(colour.r);
}

// Without the string tables the id itself serves as the text.
std::string Shape::getLocalizedString(const Loom::ObjectName& id, const Loom::ObjectName& tableName) {
    Loom::StringMultiTable* tables = Loom::StringMultiTable::getInstancePtr();
    return tables ? tables->getString(tableName, id) : id.toString();
}

void Shape::onStringTableInitialized() {
    _onStringTableInitialized();
    // This walks the list itself, not a copy, so _onStringTableInitialized() must not add or
    // remove siblings.
    for (Shape* child : mChildren)
        child->onStringTableInitialized();
}

} // namespace Wicker::GUI
