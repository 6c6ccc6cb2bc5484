/*
 * Describes a text frame as plain values with defaults, and hands each of them to a visitor under
 * its key. One visitor can therefore serve reading, writing or listing, because forEachField
 * passes the fields by reference.
 */
#pragma once

#include "Wicker/FrameDesc.h"
#include "Wicker/TextStyle.h"

namespace Wicker::GUI {

/// Unlike a text frame made by name, a default description is left-aligned, grey and without an outline.
class TextFrameDesc : public DerivedDesc<TextFrameDesc, FrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "TextFrame";

    Loom::ObjectName localizedTextID;
    Loom::ObjectName fontName;
    eHorizontalAlignment horzTextAlignment = eHorizontalAlignment::Left;
    eVerticalAlignment vertTextAlignment = eVerticalAlignment::Top;
    Ogre::ColourValue textColor{0.5f, 0.5f, 0.5f, 1};
    eOutlineMode outlineMode = eOutlineMode::Disabled;
    float fontScale = 1;
    int padding = 0;
    int lineSpacing = 0;
    int charSpacing = 0;
    bool autoScaled = false;
    bool textEnabled = true;

    // Both flags are inherited, so they are set in the body, after the base has given them its own
    // values.
    TextFrameDesc() {
        backgroundEnabled = true;
        backgroundImageEnabled = false;
    }

    // Visits only the fields declared here. A new field needs a line in this list, or visitors
    // never see it.
    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("LocalizedTextID", localizedTextID);
        visit("FontName", fontName);
        visit("HorzTextAlignment", horzTextAlignment);
        visit("VertTextAlignment", vertTextAlignment);
        visit("TextColor", textColor);
        visit("OutlineMode", outlineMode);
        visit("FontScale", fontScale);
        visit("Padding", padding);
        visit("LineSpacing", lineSpacing);
        visit("CharSpacing", charSpacing);
        visit("AutoScaled", autoScaled);
        visit("TextEnabled", textEnabled);
    }
};

} // namespace Wicker::GUI
