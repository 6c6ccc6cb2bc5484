/*
 * Implements a GUI window on top of a single Wicker frame, which holds most of the window's state,
 * such as size, depth and parent. createFrame() has to come before connectShapeEvents(), which
 * turns the frame's events into window events. Methods that go through frame() throw once the
 * frame is gone, while those that test mFrame themselves do nothing or return a neutral value.
 * Handlers may destroy the window, so code that runs on after firing an event checks a weak
 * reference first.
 */
#include "Wicker/WickerGUIWindow.h"

#include "Loom/Application.h"
#include "Loom/InputEventArgs.h"
#include "Loom/PropertyTable.h"
#include "Wicker/FrameDesc.h"
#include "Wicker/ImageSet.h"

#include <OgreTexture.h>

namespace Wicker::GUI {
namespace {

constexpr unsigned kOnTopDepth = 50;

/// The frame over the game's sheet that the shape manager makes when sheets have their origin in the centre.
Shape* findWindowParent() {
    const ShapeManager& shapes = ShapeManager::getInstance();
    Shape* parent = shapes.getByName("gui_window_parent");
    // Still null when there is no root sheet either, which setParent() allows for.
    return parent ? parent : shapes.getRootSheet();
}

/// A frame that covers the sheet, in front of all that is on it.
Frame& coverWithOverlay(Sheet& sheet) {
    static const Loom::ObjectName kName = "gui_window_overlay";
    ShapeManager& shapes = ShapeManager::getInstance();
    // The overlay is found by name and shared by all windows that move to the current screen, so
    // it is set up only once.
    Frame* overlay = shapes.find<Frame>(kName);
    if (!overlay) {
        overlay = shapes.createAs<Frame>(kName, FrameDesc::TypeName);
        overlay->setBackgroundEnabled(false);
        overlay->setEnabledState(Shape::eEnabledState::PassThrough);
        overlay->setAlphaInherited(false);
        overlay->setDepth(0);
    }
    // The root sheet may have changed since the last call, in which case the overlay moves over to
    // the new one.
    if (overlay->getParentShape() != &sheet)
        sheet.addChild(overlay);
    // Undoes the shift of the sheet's origin. If the alignment fractions are 0.5 and 0.5, the
    // overlay starts at -0.5 and -0.5, the top left corner as seen from the centre.
    overlay->setPosition(Loom::UVector2::relative(-getAlignmentFractions(sheet.getPivotAlignment())));
    return *overlay;
}

} // namespace

WickerGUIWindow::~WickerGUIWindow() {
    // Weak references have to read as null before the frame goes, so that nobody reaches a
    // half-destroyed window through them.
    expireWeakRefs();
    destroyFrame();
}

void WickerGUIWindow::createFrame(const Loom::ObjectName& name, const Loom::ObjectName& shapeType) {
    destroyFrame();
    mFrame.create(name, shapeType);
    frame().setBackgroundEnabled(false);
}

void WickerGUIWindow::destroyFrame() {
    // The handlers hold a bare pointer to this window, so they are cut off before the frame is
    // released.
    disconnectShapeEvents();
    mFrame.reset();
}

Frame& WickerGUIWindow::frame() const {
    if (!mFrame)
        throw Loom::Exception("The frame of the window '" + getNameAsString() + "' has been destroyed");
    return *mFrame;
}

Loom::PropertyList WickerGUIWindow::getPropertyList() const {
    static const Loom::PropertyTable table = {
        Loom::makeProperty("InheritsAlpha", &WickerGUIWindow::setInheritsAlpha,
                           &WickerGUIWindow::getInheritsAlpha, {"Window", "Checkbox"}),
    };
    return table.appendTo(GUIWindow::getPropertyList());
}

void WickerGUIWindow::connectShapeEvents() {
    const std::pair<Loom::ObjectName, Loom::ObjectName> forwarded[] = {
        {Shape::EventEntered, EventMouseEnters},
        {Shape::EventLeft, EventMouseLeaves},
        {Shape::EventClicked, EventMousePress},
        {Shape::EventReleased, EventMouseRelease},
        {Shape::EventDoubleClicked, EventMouseDoubleClick},
    };
    for (const auto& [shapeEvent, windowEvent] : forwarded) {
        // The event name is captured by value because the handler outlives the local table.
        const auto forward = [this, event = windowEvent](const Loom::EventArgs&) { fire(event); };
        mShapeConnections.push_back(
            frame().connect(shapeEvent, Loom::createEventHandler(forward), 0, Loom::Lifetime::Connection));
    }
    // A shape's click thus arrives twice: as EventMousePress through the table, and as the click
    // events that onClicked() fires.
    mShapeConnections.push_back(frame().subscribe(Shape::EventClicked, this, &WickerGUIWindow::onClicked));
}

bool WickerGUIWindow::onClicked(const Loom::EventArgs& args) {
    const unsigned button = args.as<VirtualKeyEventArgs>().getVirtualKey();
    // A handler of EventMouseClick may destroy the window. After that only the locals self and
    // button may be touched, which is why the key was read beforehand.
    const Loom::WeakRef self(this);
    fire(EventMouseClick, Loom::MouseEventArgs(this, {}, button));
    if (self && button == ShapeManager::KeyPrimaryButton)
        fire(EventMouseClickLeft);
    else if (self && button == ShapeManager::KeySecondaryButton)
        fire(EventMouseClickRight);
    return false;
}

void WickerGUIWindow::setVisible(bool visible) {
    if (!mFrame)
        return;
    // Changing the visibility can run handlers that destroy the window. The event is fired even if
    // the visibility was already the requested one.
    const Loom::WeakRef self(this);
    mFrame->setVisible(visible);
    if (self)
        fire(visible ? EventShown : EventHidden);
}

void WickerGUIWindow::setAlpha(float alpha) {
    // Read before the change, since only crossing zero matters: 0 to 0.5 shows the window, 0.5 to
    // 0 hides it, and 0.5 to 0.2 does neither.
    const float previous = getAlpha();
    frame().setAlpha(alpha);
    if (previous <= 0 && alpha > 0)
        show();
    else if (previous > 0 && alpha <= 0)
        hide();
}

void WickerGUIWindow::setEnabled(bool enabled) {
    frame().setEnabledState(enabled ? Shape::eEnabledState::Enabled : Shape::eEnabledState::Disabled);
}

void WickerGUIWindow::setParent(Loom::GUIWindow* parent) {
    // Throws std::bad_cast if the parent is a window of another GUI system.
    Shape* parentShape = parent ? &dynamic_cast<WickerGUIWindow&>(*parent).frame() : findWindowParent();
    // Only a frame that already hangs somewhere is moved; one without a parent stays detached.
    if (parentShape && frame().getParentShape())
        parentShape->addChild(mFrame);
}

void WickerGUIWindow::moveToCurrentScreen() {
    Sheet* root = mFrame ? ShapeManager::getInstance().getRootSheet() : nullptr;
    if (!root)
        return;
    if (Frame& overlay = coverWithOverlay(*root); mFrame->getParentShape() != &overlay)
        overlay.addChild(mFrame);
}

void WickerGUIWindow::setInherits(unsigned flag, bool inherits) {
    if (mFrame && inherits)
        mFrame->addInheritFlags(flag);
    else if (mFrame)
        mFrame->removeInheritFlags(flag);
}

void WickerGUIWindow::setAlwaysOnTop(bool onTop) {
    // There is no separate flag: the depth itself is the state that isAlwaysOnTop() reads.
    // Switching off sets the default depth, not the one the window had before.
    if (mFrame)
        setDepth(onTop ? kOnTopDepth : Shape::kDefaultDepth);
}

bool WickerGUIWindow::isAlwaysOnTop() const {
    return mFrame && getDepth() == kOnTopDepth;
}

void WickerGUIWindow::moveToFront() {
    if (mFrame)
        ShapeManager::getInstance().moveToFrontRequest(mFrame);
}

void WickerGUIWindow::setSize(const Loom::UVector2& size) {
    frame().setSize(size);
    // The frame gets the remembered pivot again after every change of size, so that it fits the
    // new size.
    frame().setPivot(mPivot);
}

void WickerGUIWindow::centerOnScreen() {
    // A window of 400 by 300 pixels gets the offsets -200 and -150 from the middle. The offsets
    // are computed once, so a size with relative parts needs another call after the screen
    // changes.
    const Ogre::Vector2 size =
        getSize().asAbsolute(Loom::Application::getInstance().getWindowSize().asVector2());
    setPosition({{0.5f, -0.5f * size.x}, {0.5f, -0.5f * size.y}});
}

void WickerGUIWindow::setPivot(const Loom::UVector2& pivot) {
    mPivot = pivot;
    // Any other alignment would put the pivot back at the next update.
    frame().setPivotAlignment(eAlignment::None);
    frame().setPivot(pivot);
}

Ogre::Vector2 WickerGUIWindow::getNativeImageSize() const {
    const Image* image = mFrame ? mFrame->getBackgroundImage() : nullptr;
    if (!image)
        return {0, 0};

    // An image that is its whole set reports the size of the texture, and any other the size of
    // its own part. Without a texture the image's size is used as well.
    ImageSet& set = *image->owner;
    if (const Ogre::TexturePtr& texture = set.getMaterialData()->getTexture();
        texture && set.isSingleImageSet())
        return Loom::Rect2D{texture->getWidth(), texture->getHeight()}.asVector2();
    return {static_cast<float>(image->width), static_cast<float>(image->height)};
}

} // namespace Wicker::GUI
