/*
 * Lets the user edit the text of a TextFrame at a caret, which is an internal child frame. The
 * caret's place is a byte offset into UTF-8 text, and the editing steps keep it at the start of a
 * character. Typed characters arrive through injectChar and navigation keys through onPressed;
 * both change the text or the index and restart the blinking. Where the caret stands on screen is
 * worked out later, as the frame is queued for drawing.
 */
#include "Wicker/TextInputFrame.h"

#include "Loom/Logging.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/TextInputFrameDesc.h"
#include "core/Font.h"
#include "core/Utf8.h"

#include <utility>

namespace Wicker::GUI {
namespace {

constexpr unsigned kBackspace = '\b';
constexpr const char* kCaretImage = "EditBoxCarat";

const Image* findCaretImage(ImageSet* imageSet) {
    return imageSet ? imageSet->getImage(kCaretImage) : nullptr;
}

} // namespace

TextInputFrame::TextInputFrame(const Loom::ObjectName& name) : TextFrame(name) {
    createCaret();
}

// The caret exists before the description is applied, because a font change during that would
// reach dressCaret, which uses mCaret.
TextInputFrame::TextInputFrame(const Loom::ObjectDesc& desc) : TextInputFrame(desc.name) {
    initFromDescription(desc);
}

Loom::ObjectName TextInputFrame::_getTypeName() const {
    return TextInputFrameDesc::TypeName;
}

Loom::Ptr<Loom::ObjectDesc> TextInputFrame::createDescriptionObject() const {
    return Loom::makePtr<TextInputFrameDesc>();
}

void TextInputFrame::createCaret() {
    mCaret = addInternalChild<Frame>("text_carat");
    mCaret->setTabIndex(kNoTabIndex);
    mCaret->setEnabledState(eEnabledState::Disabled);
    mCaret->setVisible(false);
    dressCaret();
}

void TextInputFrame::dressCaret() {
    // The frame's own set may hold nothing but its background. With no image at all, it is a plain line.
    const Image* image = findCaretImage(getImageSet());
    if (!image)
        image = findCaretImage(ImageSetManager::getInstance().getDefaultImageSet());
    if (image)
        mCaret->setBackgroundImage(image);

    const Font* font = getFont();
    // Without a font the caret has no height; a line height of 20 at a font scale of 1.5 gives 30
    // pixels.
    mCaret->setSize(Loom::UVector2::pixels(image ? static_cast<float>(image->width) : 1,
                                           font ? font->getLineHeight() * getFontScale() : 0));
    mCaretFont = font;
}

void TextInputFrame::_notifyFontChanged() {
    dressCaret();
}

void TextInputFrame::_onActivated() {
    mActive = true;
    mCaretIndex = getText().size();
}

void TextInputFrame::_onDeactivated() {
    mActive = false;
    mCaret->setVisible(false);
}

void TextInputFrame::injectChar(unsigned character) {
    keepCaretInText();
    if (character != kBackspace) {
        const std::string bytes = Utf8::encode(character == '\r' ? '\n' : character);
        replaceInText(mCaretIndex, 0, bytes);
        mCaretIndex += bytes.size();
    } else if (mCaretIndex > 0) {
        // The byte before the caret may be the last of several. With "aé" and the caret at 3, the
        // search from 2 finds 1, and the two bytes from there are erased.
        mCaretIndex = Utf8::findCharacterStart(getText(), mCaretIndex - 1);
        eraseCharacterAtCaret();
    }
    restartBlinking();
}

void TextInputFrame::onPressed(unsigned virtualKey) {
    keepCaretInText();
    const std::size_t caretIndex = mCaretIndex;
    const std::string& text = getText();
    if (virtualKey == KeyLeft && mCaretIndex > 0)
        mCaretIndex = Utf8::findCharacterStart(text, mCaretIndex - 1);
    else if (virtualKey == KeyRight && mCaretIndex < text.size())
        mCaretIndex += Utf8::decode(text, mCaretIndex).length;
    else if (virtualKey == KeyEnd)
        mCaretIndex = text.size();
    else if (virtualKey == KeyHome)
        mCaretIndex = 0;
    else if (virtualKey == KeyDelete && mCaretIndex < text.size())
        eraseCharacterAtCaret();
    if (mCaretIndex != caretIndex)
        markGUIDirty(); // the caret is placed as it is drawn
    restartBlinking();
}

// The text may have been replaced since the index was set, so injectChar, onPressed and placeCaret
// call this before they rely on it.
void TextInputFrame::keepCaretInText() {
    mCaretIndex = Utf8::findCharacterStart(getText(), mCaretIndex);
}

void TextInputFrame::eraseCharacterAtCaret() {
    replaceInText(mCaretIndex, Utf8::decode(getText(), mCaretIndex).length, "");
}

void TextInputFrame::restartBlinking() {
    mBlinkTimer = kBlinkSeconds;
    mCaret->setVisible(true);
}

void TextInputFrame::onUpdate(unsigned, float timeStep, const Ogre::Vector2&) {
    if (!mActive)
        return;
    mBlinkTimer -= timeStep;
    if (mBlinkTimer <= 0) {
        // The timer starts afresh rather than carrying the remainder over, so a long time step
        // toggles the caret once.
        mBlinkTimer = kBlinkSeconds;
        mCaret->setVisible(!mCaret->getVisible());
    }
}

void TextInputFrame::queueForRendering(float timeStep, unsigned visibilityMask) {
    TextFrame::queueForRendering(timeStep, visibilityMask);
    // Placing the caret on each drawing lets it follow the text, the font and the padding without
    // a call from whatever changed them.
    placeCaret();
    if (!mCaret->getBackgroundImage() && !std::exchange(mMissingImageReported, true))
        Loom::logError("Wicker::GUI::TextInputFrame::queueForRendering",
                       "TextInputFrame '" + getNameAsString() + "' lacks the image " + kCaretImage);
}

void TextInputFrame::placeCaret() {
    keepCaretInText();
    const Font* font = getFont();
    if (font != mCaretFont) // the System's default font changed
        dressCaret();
    const Ogre::Vector2 inBox =
        font && mCaretIndex > 0 ? font->measureText(getTextLayout(), mCaretIndex) : Ogre::Vector2(0, 0);
    // The padding counts in both directions: a measured (30, 0) with a padding of 5 becomes (35,
    // 5).
    mCaret->setPosition(Loom::UVector2::pixels(inBox + static_cast<float>(getPadding())));
    mCaret->updateTransformIfDirty(); // it is drawn next
}

} // namespace Wicker::GUI
