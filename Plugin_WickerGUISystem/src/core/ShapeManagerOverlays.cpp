// The frames that belong to no sheet and are drawn over all: the borders and the software cursor.

#include "Wicker/ShapeManager.h"

#include "Loom/Cursor.h"
#include "Wicker/FrameDesc.h"
#include "Wicker/System.h"

namespace Wicker::GUI {
namespace {

constexpr const char* kCursorTexture = "cursor_walkto.dds";
// In pixels, for both width and height.
constexpr float kCursorSize = 32;

/// Both as fractions of the screen's width.
void coverMargin(Frame& frame, float left, float width) {
    frame.setPivotAlignment(eAlignment::TopLeft);
    frame.setSize(Loom::UVector2::relative(width, 1));
    frame.setPosition(Loom::UVector2::relative(left, 0));
    // These frames hang under no sheet, so the update of the sheets' trees in each frame does not
    // reach them, and they have to update themselves.
    frame.updateTransform();
}

} // namespace

Frame* ShapeManager::createDetachedFrame(const Loom::ObjectName& name) {
    Frame* frame = createAs<Frame>(name, FrameDesc::TypeName);
    // If creation gave the frame a parent, it is taken out again. findVisibleShapes queues these
    // frames itself, so as a child it would be queued with its sheet as well.
    if (Shape* parent = frame->getParentShape())
        parent->removeChild(frame);
    return frame;
}

void ShapeManager::createBorderFrames() {
    // A border is created only if missing, so repeated calls keep the same frames.
    if (!mLeftBorder)
        mLeftBorder = createDetachedFrame("border_left");
    if (!mRightBorder)
        mRightBorder = createDetachedFrame("border_right");
    for (Frame* frame : {mLeftBorder.get(), mRightBorder.get()}) {
        frame->setBackgroundEnabled(true);
        frame->setBackgroundColor(Ogre::ColourValue::Black);
    }
}

void ShapeManager::setBorderFramesVisible(bool visible) {
    // The wish is kept apart from the frames' visibility, since updateBorderFrames hides them
    // while there is no margin and must know whether to show them again.
    mBordersWanted = visible;
    if (visible)
        createBorderFrames();
    showBorderFrames(visible);
    updateBorderFrames();
}

void ShapeManager::showBorderFrames(bool visible) {
    if (mLeftBorder)
        mLeftBorder->setVisible(visible);
    if (mRightBorder)
        mRightBorder->setVisible(visible);
}

void ShapeManager::updateBorderFrames() {
    if (!mBordersWanted || !mLeftBorder || !mRightBorder || !mRootSheet)
        return;

    const float screenWidth = System::getInstance().getArea().asVector2().x;
    // What the sheet leaves free is split evenly. On a screen 1920 wide, a sheet of 1440 takes
    // 0.75, so each margin is 0.125 and the right border starts at 0.875.
    const float margin = (1 - mRootSheet->getSize().x.asRelative(screenWidth)) / 2;
    if (margin > 0) {
        coverMargin(*mLeftBorder, 0, margin);
        coverMargin(*mRightBorder, 1 - margin, margin);
    }
    // A sheet as wide as the screen or wider gives a margin of zero or less. The borders then keep
    // their old size and are hidden.
    showBorderFrames(margin > 0);
}

void ShapeManager::setSoftwareCursorVisible(bool visible) {
    // Hiding a cursor that was never shown creates nothing.
    if (visible && !mSoftwareCursor)
        createSoftwareCursor();
    if (mSoftwareCursor)
        mSoftwareCursor->setVisible(visible);
    // A hidden cursor does not follow the mouse, so it is put in place when it appears.
    updateSoftwareCursor();
}

void ShapeManager::createSoftwareCursor() {
    mSoftwareCursor = createDetachedFrame("SoftwareCursor");
    mSoftwareCursor->setSize(Loom::UVector2::pixels(kCursorSize, kCursorSize));
    mSoftwareCursor->setBackgroundEnabled(false);
    mSoftwareCursor->setBackgroundImageName(kCursorTexture, kCursorTexture);
}

void ShapeManager::updateSoftwareCursor() {
    // Each mouse move leads here, even if no cursor frame was ever created. The lines below use
    // the frame unchecked and rely on this test.
    if (!getSoftwareCursorVisible())
        return;
    const Ogre::Vector2 mouse = Loom::Cursor::getInstance().getPosition().rel();
    mSoftwareCursor->setPosition(Loom::UVector2::relative(mouse) + mSoftwareCursorOffset);
    mSoftwareCursor->updateTransform();
}

} // namespace Wicker::GUI
