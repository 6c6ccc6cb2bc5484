/*
 * A frame component that shows text on top of what an image frame can do. It adds the text
 * properties, while reading and saving go through helpers shared with its base and typed on its
 * own description. Construction creates a text frame and then fills it from the description.
 */
#include "Wicker/TextFrameComponent.h"

#include "Loom/PropertyTable.h"
#include "Wicker/TextFrameComponentDesc.h"

namespace Wicker::GUI {

// The frame type given here has to be that of a text frame, as the text properties need one behind
// them.
TextFrameComponent::TextFrameComponent(const Loom::ComponentDesc& desc)
    : ImageFrameComponent(desc, TextFrameDesc::TypeName, CursorChange::AfterListener) {
    TextFrameComponent::initFromObjectDesc(desc);
}

void TextFrameComponent::initFromObjectDesc(const Loom::ObjectDesc& desc) {
    // Calls Component directly for the common part, and the frame's part follows from the
    // component's own description. The order matters, as the second step builds on an initialised
    // component.
    Component::initFromObjectDesc(desc);
    initFromOwnDesc<TextFrameComponentDesc>(desc);
}

void TextFrameComponent::saveToObjectDesc(Loom::ObjectDesc& desc) const {
    Component::saveToObjectDesc(desc);
    // Has to name the same description type as initFromObjectDesc, so that what is saved can be
    // read again.
    saveToOwnDesc<TextFrameComponentDesc>(desc);
}

Loom::PropertyList TextFrameComponent::getPropertyList() const {
    using namespace Loom;
    using Self = TextFrameComponent;
    static const PropertyTable table = {
        makeProperty("FontName", &Self::setFontName, &Self::getFontName, {"Text", "FontSelector"}),
        makeProperty("StringTableID", &Self::setStringTableID, &Self::getStringTableID, {"Text", "Editbox"}),
        makeAnimableProperty("TextColor", &Self::setTextColor, &Self::getTextColor, {"Text", "ColorChooser"}),
        makeEnumProperty("HorzTextAlignment", &Self::setHorzTextAlignment, &Self::getHorzTextAlignment,
                         kHorizontalAlignmentNames, {"Text", "Combobox"}),
        makeEnumProperty("VertTextAlignment", &Self::setVertTextAlignment, &Self::getVertTextAlignment,
                         kVerticalAlignmentNames, {"Text", "Combobox"}),
        makeEnumProperty("OutlineMode", &Self::setOutlineMode, &Self::getOutlineMode, kOutlineModeNames,
                         {"Text", "Combobox"}),
        makeAnimableProperty("FontScale", &Self::setFontScale, &Self::getFontScale,
                             {"Text", "Slider", 0.1f, 5}),
        makeProperty("Padding", &Self::setPadding, &Self::getPadding, {"Text", "Spinbox"}),
        makeProperty("LineSpacing", &Self::setLineSpacing, &Self::getLineSpacing, {"Text", "Spinbox"}),
        makeProperty("AutoScaled", &Self::setAutoScaled, &Self::getAutoScaled, {"Text", "Checkbox"}),
        makeProperty("TextEnabled", &Self::setTextEnabled, &Self::getTextEnabled, {"Text", "Checkbox"}),
    };
    // Behind Draggable means ahead of the event handlers: the text group comes between Draggable
    // and CursorEnteredEventHandler in the final list.
    return insertAfter("Draggable", table, ImageFrameComponent::getPropertyList());
}

} // namespace Wicker::GUI
