/*
 * Describes a checkbox for loading and saving, on top of the fields of a frame. DerivedDesc passes
 * a reader, a writer or a serializer to forEachField, so that one list serves all three.
 */
#pragma once

#include "Wicker/FrameDesc.h"
#include "Wicker/TextStyle.h"

namespace Wicker::GUI {

/// The label's settings and the check state. The hover area is not stored.
class CheckboxDesc : public DerivedDesc<CheckboxDesc, FrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "Checkbox";

    // A text set directly with setText has no field here; only the ID is kept.
    Loom::ObjectName localizedTextID;
    Loom::ObjectName fontName;
    eHorizontalAlignment horzTextAlignment = eHorizontalAlignment::Left;
    eVerticalAlignment vertTextAlignment = eVerticalAlignment::Top;
    Ogre::ColourValue textColor{1, 1, 1, 1};
    eOutlineMode outlineMode = eOutlineMode::Disabled;
    float fontScale = 1;
    bool checked = false;
    bool textEnabled = true;
    int padding = 0;
    int lineSpacing = 0;
    int charSpacing = 0;

    template <class Visit>
    void forEachField(Visit&& visit) {
        // The order is part of the binary form, so moving a line changes how stored data is read.
        // A member missing from the list would be neither loaded nor saved.
        visit("LocalizedTextID", localizedTextID);
        visit("FontName", fontName);
        visit("HorzTextAlignment", horzTextAlignment);
        visit("VertTextAlignment", vertTextAlignment);
        visit("TextColor", textColor);
        visit("OutlineMode", outlineMode);
        visit("FontScale", fontScale);
        visit("Checked", checked);
        visit("TextEnabled", textEnabled);
        visit("Padding", padding);
        visit("LineSpacing", lineSpacing);
        visit("CharSpacing", charSpacing);
    }
};

} // namespace Wicker::GUI
