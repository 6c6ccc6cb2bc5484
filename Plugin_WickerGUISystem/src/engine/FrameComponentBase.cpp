/*
 * Ties a frame to the game object that owns the component. The frame carries the owner's name and
 * a pointer back to it, enters the root sheet with the owner's level, and hangs under the frame of
 * the parent object while the owner is a child. Since the frame can be destroyed before the
 * component, frame() throws then, while the steps that may run later test mFrame first. Children
 * and names follow the game objects, not the frame's description.
 */
#include "Wicker/FrameComponentBase.h"

#include "Loom/Cursor.h"
#include "Loom/GameObject.h"
#include "Loom/ScopedValue.h"
#include "Wicker/DragNDropSupport.h"
#include "Wicker/FrameDesc.h"
#include "Wicker/ImageSet.h"

namespace Wicker::GUI {

FrameComponentBase::FrameComponentBase(const Loom::ComponentDesc& desc, const Loom::ObjectName& shapeType,
                                       CursorChange cursorChange)
    : Component(desc), mFrame(desc.owner->getName(), shapeType), mCursorChange(cursorChange) {
    Loom::GameObject& owner = *getGameObject();
    // Leads from a shape back to its object, which dragging relies on; the destructor clears it.
    frame().setUserData(&owner);
    connectFrameEvents();
    mConnections.push_back(owner.subscribe("EventResizeToNativeTextureSize", this,
                                           &FrameComponentBase::onResizeToNativeTextureSize));
    mConnections.push_back(owner.subscribe(EventNameChanged, this, &FrameComponentBase::onOwnerNameChanged));
}

FrameComponentBase::~FrameComponentBase() {
    // First of all, so that nobody reaches a half-destroyed component through a weak reference;
    // then the connections go, so that no event calls it either.
    expireWeakRefs();
    mConnections.clear();
    // Only a component that shows its own cursor resets it, and the cursor may already be gone
    // when the program ends.
    if (mShowsCursor && Loom::Cursor::isInitialized())
        showCursor(Loom::ObjectName::DEFAULT);
    if (mFrame) {
        // Whoever still holds the frame must not find a dangling pointer to the owner.
        mFrame->setUserData(nullptr);
        mFrame->setScriptedBehavior(nullptr); // its end must not run the script for a leaving cursor
        mFrame->setBackgroundImage(nullptr);
    }
}

// Looks up one component for each type, in this fixed order, and leaves out those whose frame has
// been destroyed. Callers may thus use mFrame of the results at once. The array's capacity matches
// the number of types.
Loom::FixedArray32<FrameComponentBase*, 3> FrameComponentBase::findAll(const Loom::GameObject& object) {
    using Loom::ComponentType;
    Loom::FixedArray32<FrameComponentBase*, 3> components;
    for (const auto type :
         {ComponentType::GUIFrame, ComponentType::GUITextFrame, ComponentType::GUISlideShowFrame}) {
        if (auto* component = dynamic_cast<FrameComponentBase*>(object.getComponentByID(type));
            component && component->mFrame)
            components.push_back(component);
    }
    return components;
}

Frame& FrameComponentBase::frame() const {
    if (!mFrame)
        throw Loom::Exception("The frame of '" + getGameObject()->getNameAsString() + "' has been destroyed");
    return *mFrame;
}

// Child shapes in the description are ignored, as the components of child objects attach their own
// frames in onChildAdded().
bool FrameComponentBase::initFrameFromDescription(const FrameDesc& desc) {
    const Loom::ScopedValue withoutChildren(Shape::IgnoreChildShapesInDesc, true);
    // Read before the description is applied, which may bring another name; the frame must keep
    // that of its owner.
    const Loom::ObjectName name = frame().getName();
    if (!frame().initFromDescription(desc))
        return false;
    if (frame().getName() != name)
        frame().setName(name);
    return true;
}

void FrameComponentBase::saveFrameToDescription(FrameDesc& desc) const {
    const Loom::ScopedValue withoutChildren(Shape::IgnoreChildShapesInDesc, true);
    // Saving goes on without the frame if it has been destroyed, where frame() would throw.
    if (mFrame)
        mFrame->saveToDescription(desc);
}

// With no root sheet yet, the frame stays without a parent.
void FrameComponentBase::onOwnerAddedToLevel(Loom::Level*) {
    if (Sheet* root = mFrame ? ShapeManager::getInstance().getRootSheet() : nullptr)
        root->addChild(mFrame);
}

void FrameComponentBase::onOwnerRemovedFromLevel(Loom::Level*) {
    // A frame that is being dragged would come back at the drop.
    if (mFrame && DragNDropSupport::getInstance().getDraggedShape() == mFrame)
        DragNDropSupport::getInstance().cancelDragging();

    // Its own sheet, as a menu may be the root by now. A child's frame stays under its parent's.
    if (Sheet* sheet = mFrame ? mFrame->getSheet() : nullptr)
        sheet->removeChild(mFrame);
}

void FrameComponentBase::onChildAdded(Loom::GameObject* child) {
    for (const FrameComponentBase* component : findAll(*child))
        frame().addChild(component->mFrame);
}

void FrameComponentBase::onChildRemoved(Loom::GameObject* child, bool) {
    for (FrameComponentBase* component : findAll(*child))
        component->moveFrameToRootSheet();
}

// Without a root sheet the frame is only taken from its parent, so that it does not stay under an
// object that its owner has left.
void FrameComponentBase::moveFrameToRootSheet() {
    if (Sheet* root = ShapeManager::getInstance().getRootSheet())
        root->addChild(&frame());
    else if (Shape* parent = frame().getParentShape())
        parent->removeChild(mFrame);
}

void FrameComponentBase::moveFrameToRootSheetInPlace() {
    if (Sheet* root = ShapeManager::getInstance().getRootSheet()) {
        // The place on the screen is kept, also under a root that is scaled or turned.
        const Ogre::Vector2 onScreen = frame().getTransform().getTranslation();
        const Matrix2D& rootTransform = root->getTransform();
        // Converted before the move, while the transform still shows the old place. Under a root
        // at (10, 0) with a scale of 2, the screen position (110, 40) becomes (50, 20). A root
        // whose transform has no inverse, as with a scale of zero, only has its translation taken
        // off.
        setFramePosition(Loom::UVector2::pixels(
            rootTransform.inverseTransform(onScreen).value_or(onScreen - rootTransform.getTranslation())));
    }
    moveFrameToRootSheet();
}

bool FrameComponentBase::onOwnerNameChanged(const Loom::EventArgs&) {
    // The frame took the name when it was built, so a later change has to be passed on, and the
    // sheet told of it.
    frame().setName(getGameObject()->getName());
    if (Sheet* sheet = frame().getSheet())
        sheet->fireEvent(Sheet::EventSheetStateChanged);
    return false;
}

bool FrameComponentBase::onResizeToNativeTextureSize(const Loom::EventArgs&) {
    resizeToNativeTextureSize();
    return false;
}

// Does nothing without an image or a root sheet, as the size comes from the one and its unit from
// the other.
void FrameComponentBase::resizeToNativeTextureSize() {
    const Image* image = getImage();
    const Sheet* root = ShapeManager::getInstance().getRootSheet();
    if (!image || !root)
        return;

    const auto pixels =
        Loom::UVector2::pixels(static_cast<float>(image->width), static_cast<float>(image->height));
    const Ogre::Vector2& native = root->getNativeResolution();
    // A native resolution of zero stands for none, and the size stays in pixels. Otherwise it
    // becomes a share of that resolution, so it scales with the screen: 256 by 128 pixels in 1024
    // by 512 are 0.25 by 0.25.
    setSize(native == Ogre::Vector2::ZERO ? pixels : Loom::UVector2::relative(pixels.asRelative(native)));
}

void FrameComponentBase::setFramePositionAsVector4(const Ogre::Vector4& position) {
    setFramePosition(Loom::UVector2::fromVector4(position));
}

bool FrameComponentBase::namesNoImageSet(const Loom::ObjectName& name) {
    return !name.isValid() || name == "0x0";
}

// The name and the image go together, so that neither refers to a set that the other has given up.
void FrameComponentBase::clearImageSet() {
    frame().setImageSetName(Loom::ObjectName::EMPTY);
    frame().setBackgroundImage(nullptr);
}

void FrameComponentBase::setImageName(const Loom::ObjectName& image) {
    frame().setBackgroundImageName(image);
    // The image is looked up in the set that the frame already has; when there is none, what was
    // just set is cleared again. The overload that names a set has no need of this.
    if (!frame()._getImageSet())
        clearImageSet();
}

void FrameComponentBase::setImageName(const Loom::ObjectName& image, const Loom::ObjectName& imageSet) {
    frame().setBackgroundImageName(image, imageSet);
}

void FrameComponentBase::setImageUVScrollAnim(const Ogre::Vector2& speed) {
    constexpr float kSlowest = 0.0001f;
    frame().setBackgroundImageUVScrollAnim(speed);
    const Ogre::Vector2& offset = frame().getBackgroundImageUVOffset();
    // An axis that stands still goes back to an offset of 0, or the image would stay shifted where
    // the scrolling stopped. A speed of (0, 0.5) resets x and lets y run on from its present
    // offset.
    frame().setBackgroundImageUVOffset(
        {speed.x < kSlowest ? 0 : offset.x, speed.y < kSlowest ? 0 : offset.y});
}

} // namespace Wicker::GUI
