/*
 * Holds the text of a frame and the settings for its look, and exchanges them with description
 * objects and the property list. The text comes from setText directly or from the string table
 * through lookUpText, which ends in setText as well, and there markup and effects are extracted. A
 * typical setter returns early on an unchanged value, stores a new one and calls
 * textPropertyChanged. Drawing happens later, from the stored fields.
 */
#include "Wicker/TextFrame.h"

#include "Loom/PropertyTable.h"
#include "Wicker/System.h"
#include "Wicker/TextFrameDesc.h"
#include "core/Font.h"

namespace Wicker::GUI {

// The other constructor delegates here first, so a description is applied after these defaults and
// can override them.
TextFrame::TextFrame(const Loom::ObjectName& name) : Frame(name) {
    setBackgroundEnabled(true);
    setBackgroundImageEnabled(false);
}

TextFrame::TextFrame(const Loom::ObjectDesc& desc) : TextFrame(desc.name) {
    TextFrame::initFromDescription(desc);
}

Loom::ObjectName TextFrame::_getTypeName() const {
    return TextFrameDesc::TypeName;
}

Loom::PropertyList TextFrame::getPropertyList() const {
    using Loom::makeEnumProperty;
    using Loom::makeProperty;
    using Self = TextFrame;
    constexpr const char* kCategory = "TextFrame";

    // Built once, on the first call. The limits 0.1 and 5 for FontScale belong to the property's
    // slider; setFontScale itself does not clamp.
    static const Loom::PropertyTable table = {
        makeProperty("FontName", &Self::setFontName, &Self::getFontName, {kCategory, "FontSelector"}),
        makeProperty("StringTableID", &Self::setStringTableID, &Self::getStringTableID,
                     {kCategory, "Editbox"}),
        makeProperty("TextColor", &Self::setTextColor, &Self::getTextColor, {kCategory, "ColorChooser"}),
        makeEnumProperty("HorzTextAlignment", &Self::setHorzTextAlignment, &Self::getHorzTextAlignment,
                         kHorizontalAlignmentNames, {kCategory, "Combobox"}),
        makeEnumProperty("VertTextAlignment", &Self::setVertTextAlignment, &Self::getVertTextAlignment,
                         kVerticalAlignmentNames, {kCategory, "Combobox"}),
        makeEnumProperty("OutlineMode", &Self::setOutlineMode, &Self::getOutlineMode, kOutlineModeNames,
                         {kCategory, "Combobox"}),
        makeProperty("FontScale", &Self::setFontScale, &Self::getFontScale, {kCategory, "Slider", 0.1f, 5}),
        makeProperty("Padding", &Self::setPadding, &Self::getPadding, {kCategory, "Spinbox"}),
        makeProperty("LineSpacing", &Self::setLineSpacing, &Self::getLineSpacing, {kCategory, "Spinbox"}),
        makeProperty("CharSpacing", &Self::setCharSpacing, &Self::getCharSpacing, {kCategory, "Spinbox"}),
        makeProperty("AutoScaled", &Self::setAutoScaled, &Self::getAutoScaled, {kCategory, "Checkbox"}),
        makeProperty("TextEnabled", &Self::setTextEnabled, &Self::getTextEnabled, {kCategory, "Checkbox"}),
    };
    return table.appendTo(Frame::getPropertyList());
}

bool TextFrame::initFromDescription(const Loom::ObjectDesc& desc) {
    if (!Frame::initFromDescription(desc))
        return false;

    // Going through the setters lets a new value send its notifications, while one equal to the
    // current value is mostly skipped. A description of another type leaves the text settings
    // alone.
    if (const auto* text = dynamic_cast<const TextFrameDesc*>(&desc)) {
        setStringTableID(text->localizedTextID);
        setFontName(text->fontName);
        setHorzTextAlignment(text->horzTextAlignment);
        setVertTextAlignment(text->vertTextAlignment);
        setTextColor(text->textColor);
        setOutlineMode(text->outlineMode);
        setFontScale(text->fontScale);
        setPadding(text->padding);
        setLineSpacing(text->lineSpacing);
        setCharSpacing(text->charSpacing);
        setAutoScaled(text->autoScaled);
        setTextEnabled(text->textEnabled);
    }
    return true;
}

void TextFrame::saveToDescription(Loom::ObjectDesc& desc) const {
    Frame::saveToDescription(desc);

    if (auto* text = dynamic_cast<TextFrameDesc*>(&desc)) {
        // The id is saved here, not the text, so a string given to setText directly is not kept.
        text->localizedTextID = mStringTableID;
        text->fontName = getFontName();
        text->horzTextAlignment = mHorzAlignment;
        text->vertTextAlignment = mVertAlignment;
        text->textColor = mTextColor;
        text->outlineMode = mOutlineMode;
        text->fontScale = mFontScale;
        text->padding = mPadding;
        text->lineSpacing = mLineSpacing;
        text->charSpacing = mCharSpacing;
        text->autoScaled = mAutoScaled;
        text->textEnabled = mTextEnabled;
    }
}

Loom::Ptr<Loom::ObjectDesc> TextFrame::createDescriptionObject() const {
    return Loom::makePtr<TextFrameDesc>();
}

void TextFrame::setText(const std::string& text) {
    mText = text;
    updateTextFXFromText();
    markGUIDirty();
}

void TextFrame::updateTextFXFromText() {
    // mEffects holds plain pointers into mMarkup.effects, so they are dropped before mMarkup is
    // replaced and collected again from the new list. Effects given to addFX go too and must be
    // added again.
    mEffects.clear();
    mMarkup = TextMarkup::extractFrom(mText);
    for (const TextEffect& effect : mMarkup.effects)
        mEffects.push_back(&effect);
}

void TextFrame::replaceInText(std::size_t position, std::size_t count, std::string_view replacement) {
    // Markup and effects are not extracted again, unlike in setText. A position beyond the end of
    // the text throws std::out_of_range; a count that runs past the end is cut short.
    mText.replace(position, count, replacement);
    markGUIDirty();
}

void TextFrame::setStringTableID(const Loom::ObjectName& id) {
    // The same id is looked up again while the text is empty, so an earlier look-up that brought
    // nothing gets another chance.
    if (id == mStringTableID && !mText.empty())
        return;
    mStringTableID = id;
    lookUpText();
}

void TextFrame::_onStringTableInitialized() {
    // An id set before the table was ready gets its string now.
    lookUpText();
}

void TextFrame::lookUpText() {
    // No table has a string for an id without a text, and asking would count it as missing.
    const bool hasId = !mStringTableID.toString().empty();
    setText(hasId ? getLocalizedString(mStringTableID, "Interface") : "");
}

void TextFrame::setTextEnabled(bool enabled) {
    if (enabled == mTextEnabled)
        return;
    mTextEnabled = enabled;
    markGUIDirty();
}

void TextFrame::addFX(const TextEffect* effect) {
    // The pointer is kept, not a copy, so the effect must live until removeFX or the next setText
    // takes it off the list.
    mEffects.push_back(effect);
    markGUIDirty();
}

void TextFrame::removeFX(const TextEffect* effect) {
    // Takes out the first match only, so an effect added twice stays once.
    if (const auto found = std::ranges::find(mEffects, effect); found != mEffects.end())
        mEffects.erase(found);
    markGUIDirty();
}

void TextFrame::setFontName(const Loom::ObjectName& name) {
    // An invalid name means no font of its own; getFont then falls back on the system's default
    // font.
    Font* font = name.isValid() ? System::getInstance().getFontByName(name) : nullptr;
    if (font == mFont)
        return;
    // The font is stored before the notifications, so that code they reach sees the new one.
    mFont = font;
    _notifyFontChanged();
    textPropertyChanged();
}

const Loom::ObjectName& TextFrame::getFontName() const {
    // Empty while the default font stands in, so a saved description does not tie the frame to
    // that font by name.
    return mFont ? mFont->getName() : Loom::ObjectName::EMPTY;
}

Font* TextFrame::getFont() const {
    return mFont ? mFont : System::getInstance().getDefaultFont();
}

void TextFrame::setFontScale(float scale) {
    if (!holdsOtherBits(scale, mFontScale))
        return;
    mFontScale = scale;
    // A new scale counts as a font change, so both notifications are sent.
    _notifyFontChanged();
    textPropertyChanged();
}

void TextFrame::setAutoScaled(bool autoScaled) {
    if (autoScaled == mAutoScaled)
        return;
    mAutoScaled = autoScaled;
    // No notification is sent; getTextLayout reads the flag afresh at each draw.
    markGUIDirty();
}

void TextFrame::setTextColor(const Ogre::ColourValue& colour) {
    if (!holdsOtherBits(colour, mTextColor))
        return;
    mTextColor = colour;
    textPropertyChanged();
}

void TextFrame::setOutlineMode(eOutlineMode mode) {
    if (mode == mOutlineMode)
        return;
    mOutlineMode = mode;
    textPropertyChanged();
}

void TextFrame::setHorzTextAlignment(eHorizontalAlignment alignment) {
    if (alignment == mHorzAlignment)
        return;
    mHorzAlignment = alignment;
    textPropertyChanged();
}

void TextFrame::setVertTextAlignment(eVerticalAlignment alignment) {
    if (alignment == mVertAlignment)
        return;
    mVertAlignment = alignment;
    textPropertyChanged();
}

void TextFrame::setPadding(int padding) {
    if (padding == mPadding)
        return;
    mPadding = padding;
    textPropertyChanged();
}

void TextFrame::setLineSpacing(int spacing) {
    if (spacing == mLineSpacing)
        return;
    mLineSpacing = spacing;
    textPropertyChanged();
}

void TextFrame::setCharSpacing(int spacing) {
    if (spacing == mCharSpacing)
        return;
    mCharSpacing = spacing;
    textPropertyChanged();
}

// Call this after the new value is stored, since the notification comes first and may lead to code
// that reads it.
void TextFrame::textPropertyChanged() {
    _notifyTextPropertyChanged();
    markGUIDirty();
}

} // namespace Wicker::GUI
