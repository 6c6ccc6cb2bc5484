#pragma once

#include "Wicker/Frame.h"
#include "Wicker/TextMarkup.h"

#include <string>
#include <vector>

namespace Wicker::GUI {

class Font;
struct TextLayout;
struct TextPaint;

/// A frame that shows a text over its background, wrapped to its width. See TextMarkup for the tags.
class TextFrame : public Frame {
public:
    explicit TextFrame(const Loom::ObjectName& name = Loom::ObjectName::EMPTY);
    explicit TextFrame(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;
    Loom::PropertyList getPropertyList() const override;
    bool initFromDescription(const Loom::ObjectDesc& desc) override;
    void saveToDescription(Loom::ObjectDesc& desc) const override;

    // The text

    /// UTF-8. It lasts until the string tables are next loaded, which brings back the id's text.
    void setText(const std::string& text);
    /// Without its tags.
    const std::string& getText() const { return mText; }

    /// Shows this string of the table "Interface". The same id again changes nothing, unless the text is
    /// empty.
    void setStringTableID(const Loom::ObjectName& id);
    const Loom::ObjectName& getStringTableID() const { return mStringTableID; }

    void setTextEnabled(bool enabled);
    bool getTextEnabled() const { return mTextEnabled; }

    /// The effect stays the caller's. It applies until it is removed or the text is replaced.
    void addFX(const TextEffect* effect);
    void removeFX(const TextEffect* effect);

    // The font

    /// A name that no font has selects the default font.
    void setFontName(const Loom::ObjectName& name);
    /// EMPTY while the default font is used.
    const Loom::ObjectName& getFontName() const;
    /// Null when there is no font at all.
    Font* getFont() const;

    void setFontScale(float scale);
    float getFontScale() const { return mFontScale; }
    /// Whether the font grows and shrinks with a sheet that is scaled to fit.
    void setAutoScaled(bool autoScaled);
    bool getAutoScaled() const { return mAutoScaled; }

    void setTextColor(const Ogre::ColourValue& colour);
    const Ogre::ColourValue& getTextColor() const { return mTextColor; }
    void setOutlineMode(eOutlineMode mode);
    eOutlineMode getOutlineMode() const { return mOutlineMode; }

    // The layout, in pixels

    void setHorzTextAlignment(eHorizontalAlignment alignment);
    eHorizontalAlignment getHorzTextAlignment() const { return mHorzAlignment; }
    void setVertTextAlignment(eVerticalAlignment alignment);
    eVerticalAlignment getVertTextAlignment() const { return mVertAlignment; }

    /// On all four sides.
    void setPadding(int padding);
    int getPadding() const { return mPadding; }
    void setLineSpacing(int spacing);
    int getLineSpacing() const { return mLineSpacing; }
    void setCharSpacing(int spacing);
    int getCharSpacing() const { return mCharSpacing; }

    void queueForRendering(float timeStep, unsigned visibilityMask) override;
    Frame* _asFrameDrawnOnItsCorners() override { return nullptr; }

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    void _onStringTableInitialized() override;

    /// After a change of the font or its scale.
    virtual void _notifyFontChanged() {}
    /// After a change of the font, the colour, the outline or the layout.
    virtual void _notifyTextPropertyChanged() {}

    /// Queues the text alone.
    void writeText();
    TextLayout getTextLayout();

    /// Changes bytes of the shown text, without looking for tags in them.
    void replaceInText(std::size_t position, std::size_t count, std::string_view replacement);

private:
    void lookUpText();
    void updateTextFXFromText();
    void textPropertyChanged();
    TextPaint getTextPaint() const;
    float getSheetScaleFactor();

    std::string mText;
    Loom::ObjectName mStringTableID = Loom::ObjectName::DEFAULT;
    TextMarkup mMarkup;
    std::vector<const TextEffect*> mEffects; // the mark-up's, then those of addFX

    Font* mFont = nullptr; // the System's
    float mFontScale = 1;
    Ogre::ColourValue mTextColor{1, 1, 1, 1};
    eOutlineMode mOutlineMode = eOutlineMode::SinglePass;
    eHorizontalAlignment mHorzAlignment = eHorizontalAlignment::Center;
    eVerticalAlignment mVertAlignment = eVerticalAlignment::Top;
    int mPadding = 0;
    int mLineSpacing = 0;
    int mCharSpacing = 0;
    bool mAutoScaled = false;
    bool mTextEnabled = true;
    bool mMissingFontReported = false;
};

} // namespace Wicker::GUI
