/*
 * Lets a component's text settings be read and changed through plain getters and setters that pass
 * straight to its TextFrame. The class has no fields of its own: the setters write through text()
 * and the getters read the frame again, so a change made directly on the frame shows here too.
 * Alignments and the outline mode cross this interface as plain numbers and become enumerators on
 * the way in.
 */
#pragma once

#include "Wicker/ImageFrameComponent.h"
#include "Wicker/TextFrame.h"

namespace Wicker::GUI {

/// "GUITextFrame": shows a game object as a text, over a picture if it has one.
class TextFrameComponent : public ImageFrameComponent {
public:
    static Loom::ComponentType getComponentTypeID() { return Loom::ComponentType::GUITextFrame; }
    static Loom::ObjectName getComponentTypeName() { return "GUITextFrame"; }

    explicit TextFrameComponent(const Loom::ComponentDesc& desc);

    // Answers through the static function, so the type asked of an object and the type asked of
    // the class cannot differ.
    Loom::ComponentType getID() const override { return getComponentTypeID(); }
    Loom::ObjectName getTypeName() const override { return getComponentTypeName(); }
    // Hides the base's getter to give the derived type; a null pointer stays null through the
    // cast.
    TextFrame* getFrame() const { return static_cast<TextFrame*>(FrameComponentBase::getFrame()); }

    Loom::PropertyList getPropertyList() const override;
    void initFromObjectDesc(const Loom::ObjectDesc& desc) override;
    void saveToObjectDesc(Loom::ObjectDesc& desc) const override;

    void setFontName(const Loom::ObjectName& name) { text().setFontName(name); }
    const Loom::ObjectName& getFontName() const { return text().getFontName(); }
    void setStringTableID(const Loom::ObjectName& id) { text().setStringTableID(id); }
    const Loom::ObjectName& getStringTableID() const { return text().getStringTableID(); }
    void setTextColor(const Ogre::ColourValue& colour) { text().setTextColor(colour); }
    const Ogre::ColourValue& getTextColor() const { return text().getTextColor(); }
    // The number is the enumerator's place in eHorizontalAlignment, so 2 is Right. The conversion
    // checks no range: callers keep to 0 to 3.
    void setHorzTextAlignment(unsigned value) { text().setHorzTextAlignment(eHorizontalAlignment{value}); }
    unsigned getHorzTextAlignment() const { return static_cast<unsigned>(text().getHorzTextAlignment()); }
    // Here 2 is Bottom, the last value.
    void setVertTextAlignment(unsigned value) { text().setVertTextAlignment(eVerticalAlignment{value}); }
    unsigned getVertTextAlignment() const { return static_cast<unsigned>(text().getVertTextAlignment()); }
    void setOutlineMode(unsigned mode) { text().setOutlineMode(eOutlineMode{mode}); }
    unsigned getOutlineMode() const { return static_cast<unsigned>(text().getOutlineMode()); }
    void setFontScale(float scale) { text().setFontScale(scale); }
    float getFontScale() const { return text().getFontScale(); }
    void setPadding(int pixels) { text().setPadding(pixels); }
    int getPadding() const { return text().getPadding(); }
    void setLineSpacing(int pixels) { text().setLineSpacing(pixels); }
    int getLineSpacing() const { return text().getLineSpacing(); }
    void setAutoScaled(bool scaled) { text().setAutoScaled(scaled); }
    bool getAutoScaled() const { return text().getAutoScaled(); }
    void setTextEnabled(bool enabled) { text().setTextEnabled(enabled); }
    bool getTextEnabled() const { return text().getTextEnabled(); }

private:
    // The cast is unchecked, so the component's frame has to be a TextFrame.
    TextFrame& text() const { return static_cast<TextFrame&>(frame()); }
};

} // namespace Wicker::GUI
