#pragma once

#include "Wicker/WickerGUIWindow.h"

namespace Wicker::GUI {

class TextFrame;

/// "GUITextElement": a window that shows a text. It starts white, centred, disabled and as large as the
/// screen.
class WickerGUITextElement : public WickerGUIWindow {
public:
    static constexpr const char* kTypeName = "GUITextElement";

    explicit WickerGUITextElement(const Loom::ObjectDesc& desc);

    Loom::ObjectName getTypeName() const override { return kTypeName; }
    Loom::PropertyList getPropertyList() const override;

    void setText(const std::string& text) override;
    std::string getText() const override;
    void setTextColor(const Ogre::ColourValue& colour) override;
    const Ogre::ColourValue& getTextColor() const;
    void setFont(const std::string& name) override;
    void setHorizontalFormatting(HorizontalTextFormatting formatting) override;
    void setVerticalFormatting(VerticalTextFormatting formatting) override;
    void setOutlineEnabled(bool enabled) override;
    void setTextScale(float scale) override;
    float getTextScale() const override;

    /// Unlike a new element it then has an outline and a background. It stays as visible and enabled as it
    /// is.
    void reset() override;

private:
    TextFrame& textFrame() const;
    void applyDefaults();
};

} // namespace Wicker::GUI
