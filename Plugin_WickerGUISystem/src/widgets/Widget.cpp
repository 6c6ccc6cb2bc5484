/*
 * Draws a window as two grids of skin pieces, a title bar above a frame, and turns a click on its
 * close button into an event. On each drawing the skin is resolved first, then the button is
 * placed if that calls for it, and the two grids are queued from the piece sizes. Their outer
 * corners become the shape's own, since the title bar adds to the rectangle's height. Presses,
 * releases, double clicks and drags go on to the child under the cursor.
 */
#include "widgets/Widget.h"

#include "Wicker/VirtualKeyEventArgs.h"
#include "Wicker/WidgetDesc.h"
#include "widgets/SimpleButton.h"

namespace Wicker::GUI {

namespace {

// clang-format off
enum Piece {
    // The order matters: each grid takes its images as one run, row by row, 6 from TitleTopLeft
    // and 9 from TopLeft, and kPieceNames lists the names in the same order.
    TitleTopLeft, TitleTop,    TitleTopRight,
    TitleLeft,    TitleFill,   TitleRight,
    TopLeft,      Top,         TopRight,
    Left,         Center,      Right,
    BottomLeft,   Bottom,      BottomRight,
    // These two are only measured.
    TitleBottomRight, CloseButton,
};
constexpr const char* kPieceNames[] = {
    "TitlebarTopLeft",       "TitlebarTop",       "TitlebarTopRight",
    "TitlebarLeft",          "TitlebarFill",      "TitlebarRight",
    "WindowFrameTopLeft",    "WindowFrameTop",    "WindowFrameTopRight",
    "WindowFrameLeft",       "WindowFrameCenter", "WindowFrameRight",
    "WindowFrameBottomLeft", "WindowFrameBottom", "WindowFrameBottomRight",
    "TitlebarBottomRight",   "CloseButtonNormal",
};
// clang-format on

// From the close button to the window's edges, in pixels.
constexpr float kCloseButtonRightGap = 2;
constexpr float kCloseButtonTopGap = 1;

} // namespace

const Loom::ObjectName Widget::EventCloseButtonClicked = "EventCloseButtonClicked";

Widget::Widget(const Loom::ObjectDesc& desc)
    : Frame(desc.name), mSkin(kPieceNames), mCloseButton(addInternalChild<SimpleButton>("close_button")) {
    mCloseButton->setBackgroundEnabled(false);
    mCloseButton->connect(EventClicked, Loom::createEventHandler(this, &Widget::onCloseButtonClicked));
    Frame::initFromDescription(desc);
}

Loom::ObjectName Widget::_getTypeName() const {
    return WidgetDesc::TypeName;
}

Loom::Ptr<Loom::ObjectDesc> Widget::createDescriptionObject() const {
    return Loom::makePtr<WidgetDesc>();
}

// Input

void Widget::onClicked(unsigned virtualKey) {
    if (getEnabledState() == eEnabledState::Disabled)
        return;
    // A click can arrive here with the button under the cursor, or at the button itself, which
    // leads to onCloseButtonClicked. Both ways check the key; this one skips Frame::onClicked.
    if (virtualKey == kCloseKey && getChildUnderCursor() == mCloseButton)
        fireCloseEvent();
    else
        Frame::onClicked(virtualKey);
}

bool Widget::onCloseButtonClicked(const Loom::EventArgs& args) {
    if (args.as<VirtualKeyEventArgs>().getVirtualKey() == kCloseKey)
        fireCloseEvent();
    return false;
}

void Widget::fireCloseEvent() {
    fire(EventCloseButtonClicked, Loom::EventArgs(mCloseButton));
}

// This and the three handlers below do nothing when no child is under the cursor.
void Widget::_onPressed(unsigned virtualKey) {
    if (Shape* child = getChildUnderCursor())
        child->onPressed(virtualKey);
}

void Widget::_onReleased(unsigned virtualKey) {
    if (Shape* child = getChildUnderCursor())
        child->onReleased(virtualKey);
}

void Widget::_onDoubleClicked(unsigned virtualKey) {
    if (Shape* child = getChildUnderCursor())
        child->onDoubleClicked(virtualKey);
}

void Widget::_onDragged(const Ogre::Vector2& delta) {
    if (Shape* child = getChildUnderCursor())
        child->onDragged(delta);
}

// Drawing

void Widget::queueForRendering(float, unsigned) {
    if (mSkin.resolve(*this))
        updateImagery();
    const Corners title = queueTitleBar();
    const Corners frame = queueWindowFrame();
    setCornerPoints({title[0], title[1], frame[2], frame[3]});
}

void Widget::updateImagery() {
    const Ogre::Vector2 size = mSkin.getSize(CloseButton);
    // Where a child's position is measured from depends on the pivot: with a centred one, the top
    // right corner lies half the width to the right and half the height up.
    const Loom::UVector2 topRightCorner = getPivotAlignment() == eAlignment::Center
                                              ? Loom::UVector2::relative(0.5f, -0.5f)
                                              : Loom::UVector2::relative(1, 0);
    mCloseButton->setSize(Loom::UVector2::pixels(size));
    // The gap is kept from the button's right edge, so a button 16 wide starts 18 pixels left of
    // the corner.
    mCloseButton->setPosition(topRightCorner +
                              Loom::UVector2::pixels(-kCloseButtonRightGap - size.x, kCloseButtonTopGap));
    updateTransformIfDirty(); // the button is drawn next
}

Frame::Corners Widget::queueTitleBar() {
    // Three lines bound two rows. With a TitleTopLeft 4 high and a TitleLeft 20 high, they lie at
    // 0, 4 and 24.
    const GridLine lines[] = {
        makeGridLine(0, TitleTopLeft, TitleTopRight, TitleTopRight),
        makeGridLine(mSkin.getHeight(TitleTopLeft), TitleTopLeft, TitleRight, TitleRight),
        makeGridLine(getTitleBarHeight(), TitleBottomRight, TitleBottomRight, TitleBottomRight),
    };
    return queuePieceGrid(lines, mSkin.getImages(TitleTopLeft, TopLeft - TitleTopLeft));
}

Frame::Corners Widget::queueWindowFrame() {
    const float bottomBorder = mSkin.getHeight(BottomLeft);
    const float top = getTitleBarHeight();
    const float innerTop = top + mSkin.getHeight(TopLeft);
    // With a title bar of 24, a rectangle height of 200 and borders of 6, the lines lie at 24, 30,
    // 218 and 224. The frame is exactly 200 high because the top and bottom borders are equal
    // here.
    const float innerBottom = innerTop + static_cast<float>(getRectangle().absHeight()) - 2 * bottomBorder;
    const GridLine lines[] = {
        makeGridLine(top, TopLeft, TopRight, TopRight),
        makeGridLine(innerTop, TopLeft, TopRight, TopRight),
        makeGridLine(innerBottom, BottomLeft, Right, BottomRight),
        makeGridLine(innerBottom + bottomBorder, BottomLeft, BottomRight, BottomRight),
    };
    return queuePieceGrid(lines, mSkin.getImages(TopLeft, TitleBottomRight - TopLeft));
}

float Widget::getTitleBarHeight() const {
    return mSkin.getHeight(TitleTopLeft) + mSkin.getHeight(TitleLeft);
}

/// The middle column is the rectangle's width less twice that of the margin piece.
Frame::GridLine Widget::makeGridLine(float y, std::size_t leftPiece, std::size_t marginPiece,
                                     std::size_t rightPiece) const {
    // A width of 300 with a margin piece 8 wide leaves 284.
    const float middle = static_cast<float>(getRectangle().absWidth()) - 2 * mSkin.getWidth(marginPiece);
    return {y, mSkin.getWidth(leftPiece), middle, mSkin.getWidth(rightPiece)};
}

} // namespace Wicker::GUI
