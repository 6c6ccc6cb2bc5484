/*
 * A window element that shows text, by passing each setting on to a text frame it creates itself.
 * The engine's formatting values are translated into the frame's alignments on the way.
 * Construction and reset share applyDefaults, but differ in the outline and in what else they set.
 */
#include "Wicker/WickerGUITextElement.h"

#include "Loom/PropertyTable.h"
#include "Wicker/TextFrame.h"
#include "Wicker/TextFrameDesc.h"

namespace Wicker::GUI {

WickerGUITextElement::WickerGUITextElement(const Loom::ObjectDesc& desc) : WickerGUIWindow(desc) {
    // Has to come first, as all the setters below work on this frame.
    createFrame("TextFrame/" + desc.name.toString(), TextFrameDesc::TypeName);
    setOutlineEnabled(false);
    setEnabled(false);
    applyDefaults();
    connectShapeEvents();
}

TextFrame& WickerGUITextElement::textFrame() const {
    // The cast needs no check, as the constructor creates the frame with the type name of a text
    // frame.
    return static_cast<TextFrame&>(frame());
}

// Holds only what a new and a reset element have in common. The outline is left to the callers:
// the constructor turns it off, reset turns it on.
void WickerGUITextElement::applyDefaults() {
    setFont(ms_DefaultFont);
    setHorizontalFormatting(HorizontalTextFormatting::Centered);
    setVerticalFormatting(VerticalTextFormatting::Centered);
    setTextColor(Ogre::ColourValue::White);
    setPosition(Loom::UVector2::ZERO);
    frame().setSize(Loom::UVector2::UNIT_SCALE);
    setParent(nullptr);
}

void WickerGUITextElement::reset() {
    GUIWindow::reset();
    setText("");
    setOutlineEnabled(true);
    setBackgroundEnabled(true);
    applyDefaults();

    // Last, as these fire events.
    const Loom::WeakRef self(this);
    // Read before the alpha is set, as a handler of that change may show or hide the element.
    // Setting it again afterwards keeps the visibility that the element had before. If a handler
    // destroyed the element, self is empty and nothing more is touched.
    const bool wasVisible = isVisible();
    setAlpha(1);
    if (self)
        setVisible(wasVisible);
}

Loom::PropertyList WickerGUITextElement::getPropertyList() const {
    static const Loom::PropertyTable table = {
        Loom::makeAnimableProperty("TextColor", &WickerGUITextElement::setTextColor,
                                   &WickerGUITextElement::getTextColor, {"Text", "ColorChooser"}),
    };
    return table.appendTo(WickerGUIWindow::getPropertyList());
}

void WickerGUITextElement::setText(const std::string& text) {
    textFrame().setText(text);
}

std::string WickerGUITextElement::getText() const {
    return textFrame().getText();
}

void WickerGUITextElement::setTextColor(const Ogre::ColourValue& colour) {
    textFrame().setTextColor(colour);
}

const Ogre::ColourValue& WickerGUITextElement::getTextColor() const {
    return textFrame().getTextColor();
}

void WickerGUITextElement::setFont(const std::string& name) {
    textFrame().setFontName(name);
}

// The frame's alignment knows no word wrap, so the wrapping forms are reduced to their side:
// WordWrapLeft gives Left, just as Left does. Every value that names neither side is centred.
void WickerGUITextElement::setHorizontalFormatting(HorizontalTextFormatting formatting) {
    using enum HorizontalTextFormatting;
    if (formatting == Left || formatting == WordWrapLeft)
        textFrame().setHorzTextAlignment(eHorizontalAlignment::Left);
    else if (formatting == Right || formatting == WordWrapRight)
        textFrame().setHorzTextAlignment(eHorizontalAlignment::Right);
    else
        textFrame().setHorzTextAlignment(eHorizontalAlignment::Center);
}

// Here a value other than these three changes nothing and leaves the alignment as it was, whereas
// the horizontal form falls back to the centre.
void WickerGUITextElement::setVerticalFormatting(VerticalTextFormatting formatting) {
    using enum VerticalTextFormatting;
    if (formatting == Top)
        textFrame().setVertTextAlignment(eVerticalAlignment::Top);
    else if (formatting == Centered)
        textFrame().setVertTextAlignment(eVerticalAlignment::Center);
    else if (formatting == Bottom)
        textFrame().setVertTextAlignment(eVerticalAlignment::Bottom);
}

void WickerGUITextElement::setOutlineEnabled(bool enabled) {
    // The frame has outline modes rather than a switch, so on always means SinglePass, whatever
    // mode was set before.
    textFrame().setOutlineMode(enabled ? eOutlineMode::SinglePass : eOutlineMode::Disabled);
}

void WickerGUITextElement::setTextScale(float scale) {
    textFrame().setFontScale(scale);
}

float WickerGUITextElement::getTextScale() const {
    return textFrame().getFontScale();
}

} // namespace Wicker::GUI
