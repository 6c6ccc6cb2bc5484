/*
 * Draws a push button as a grid of nine images with a text on top. Cursor and key handlers only
 * change the bits of mState through setState(), which also shifts the text while the button is
 * pushed and marks the GUI dirty. When the button is next queued for rendering, the bits choose
 * one of three looks, whose images lie side by side in the skin.
 */
#include "widgets/Button.h"

#include "Wicker/ButtonDesc.h"

#include <utility>

namespace Wicker::GUI {
namespace {

// The order matches each group of nine in kImageNames. An image's index is look * PieceCount +
// piece, so the hover centre is 1 * 9 + 4 = 13.
enum Piece { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, PieceCount };
enum Look { NormalLook, HoverLook, PushedLook, LookCount };

/// All looks share one centre.
constexpr const char* kImageNames[std::size_t{LookCount} * PieceCount] = {
    "ButtonNormalTopLeft",     "ButtonNormalTop",        "ButtonNormalTopRight",    "ButtonNormalLeft",
    "ButtonNormalCenter",      "ButtonNormalRight",      "ButtonNormalBottomLeft",  "ButtonNormalBottom",
    "ButtonNormalBottomRight", "ButtonHoverTopLeft",     "ButtonHoverTop",          "ButtonHoverTopRight",
    "ButtonHoverLeft",         "ButtonNormalCenter",     "ButtonHoverRight",        "ButtonHoverBottomLeft",
    "ButtonHoverBottom",       "ButtonHoverBottomRight", "ButtonPushedTopLeft",     "ButtonPushedTop",
    "ButtonPushedTopRight",    "ButtonPushedLeft",       "ButtonNormalCenter",      "ButtonPushedRight",
    "ButtonPushedBottomLeft",  "ButtonPushedBottom",     "ButtonPushedBottomRight",
};

constexpr TextEffect kPushedTextEffect{.type = TextEffect::Type::OffsetXY, .value = -2, .secondValue = 2};

Look getLook(unsigned state) {
    // Pushed wins over hovered. A button that is held while the cursor leaves loses Hovered only,
    // and so keeps the pushed look until the release.
    return state & ButtonDesc::Pushed ? PushedLook : state & ButtonDesc::Hovered ? HoverLook : NormalLook;
}

} // namespace

Button::Button(const Loom::ObjectDesc& desc) : TextFrame(desc.name), mSkin(kImageNames) {
    // The base constructor receives only the name, so the description is applied here, once mSkin
    // exists.
    Button::initFromDescription(desc);
}

Loom::ObjectName Button::_getTypeName() const {
    return ButtonDesc::TypeName;
}

bool Button::initFromDescription(const Loom::ObjectDesc& desc) {
    if (!TextFrame::initFromDescription(desc))
        return false;
    // Other kinds of description are accepted too and leave the state alone.
    if (const auto* button = dynamic_cast<const ButtonDesc*>(&desc))
        mState = button->buttonState;
    return true;
}

void Button::saveToDescription(Loom::ObjectDesc& desc) const {
    TextFrame::saveToDescription(desc);
    if (auto* button = dynamic_cast<ButtonDesc*>(&desc))
        button->buttonState = mState;
}

Loom::Ptr<Loom::ObjectDesc> Button::createDescriptionObject() const {
    return Loom::makePtr<ButtonDesc>();
}

void Button::_onCursorEntered() {
    setState(mState | ButtonDesc::Hovered);
}

void Button::_onCursorLeft() {
    setState(mState & ~ButtonDesc::Hovered);
}

void Button::_onPressed(unsigned) {
    setState(mState | ButtonDesc::Pushed);
}

void Button::_onReleased(unsigned) {
    // The key is not looked at, so releasing any of several held keys ends the pushed look.
    setState(mState & ~ButtonDesc::Pushed);
}

void Button::setState(unsigned state) {
    if (std::exchange(mState, state) != state) {
        // Removed before it may be added again. Going from Hovered and Pushed to Pushed alone
        // would otherwise put a second shift on the text.
        removeFX(&kPushedTextEffect);
        if (state & ButtonDesc::Pushed)
            addFX(&kPushedTextEffect);
    }
    markGUIDirty();
}

void Button::queueForRendering(float, unsigned) {
    // The piece sizes come from the resolved skin, so this precedes the layout. The text follows
    // the pieces to lie on top of them.
    mSkin.resolve(*this);
    queuePieces();
    writeText();
}

void Button::queuePieces() {
    const std::size_t first = std::size_t{getLook(mState)} * PieceCount;
    const Ogre::Vector2 size = getSize().asAbsolute(getRectangle().referenceSize);
    const auto line = [&](float y, Piece left, Piece right) {
        const float rightWidth = mSkin.getWidth(first + right);
        return GridLine{y, mSkin.getWidth(first + left), std::trunc(size.x) - rightWidth, rightWidth};
    };

    const float topHeight = mSkin.getHeight(first + TopLeft);
    // With a size of 200 by 40 and corners of 8 by 8, the lines lie at 0, 8, 40 and 48, and each
    // has the widths 8, 192 and 8. The art is thus 208 by 48. Truncation keeps the edges on whole
    // pixels if the pieces have whole sizes.
    const float bottom = topHeight + std::trunc(size.y);
    const GridLine lines[] = {
        line(0, TopLeft, TopRight),
        line(topHeight, TopLeft, Right),
        line(bottom - mSkin.getHeight(first + BottomLeft), BottomLeft, BottomRight),
        line(bottom, BottomLeft, BottomRight),
    };
    setCornerPoints(queuePieceGrid(lines, mSkin.getImages(first, PieceCount)));
}

} // namespace Wicker::GUI
