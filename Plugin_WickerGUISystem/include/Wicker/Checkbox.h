/*
 * Builds a checkbox from three internal child frames and adds the input handling that toggles it.
 * The visibility of the mark is the check state, with no second flag to keep in step, and the text
 * settings live in the label, to which the accessors forward. The hover area decides whether the
 * whole frame or the box alone reacts to the cursor.
 */
#pragma once

#include "Wicker/Skin.h"
#include "Wicker/TextFrame.h"

namespace Wicker::GUI {

/// A box, a check mark and a label. A click with the activation key toggles the mark.
class Checkbox : public Frame {
public:
    /// The part that answers to the cursor.
    enum class eHoverArea : std::uint32_t { BoxOnly, Frame };
    // Colon-separated in the order of the enum's values, so a new value needs its name at the same
    // place.
    static constexpr const char* kHoverAreaNames = "BoxOnly:Frame";

    /// Carries Loom::IntEventArgs: 1 when it became checked, else 0.
    static const Loom::ObjectName EventCheckStateChanged;

    explicit Checkbox(const Loom::ObjectName& name = Loom::ObjectName::EMPTY);
    explicit Checkbox(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;
    Loom::PropertyList getPropertyList() const override;
    bool initFromDescription(const Loom::ObjectDesc& desc) override;
    // Has to cover the same settings as initFromDescription, or a setting is lost between saving
    // and loading.
    void saveToDescription(Loom::ObjectDesc& desc) const override;

    /// Fires EventCheckStateChanged on a change.
    void setChecked(bool checked);
    // Showing or hiding the mark directly would change the state without setChecked and its event.
    bool getChecked() const { return mMark->getVisible(); }
    // The new state differs from the old one, so setChecked sees a change each time.
    void toggle() { setChecked(!getChecked()); }

    void setHoverArea(eHoverArea area);
    eHoverArea getHoverArea() const { return mHoverArea; }

    // The label

    TextFrame* getTextFrame() const { return mLabel; }

    // This and the other forwarders use the label without a null check, so it has to exist before
    // the first call.
    void setText(const std::string& text) { mLabel->setText(text); }
    const std::string& getText() const { return mLabel->getText(); }
    void setStringTableID(const Loom::ObjectName& id) { mLabel->setStringTableID(id); }
    const Loom::ObjectName& getStringTableID() const { return mLabel->getStringTableID(); }
    void setTextEnabled(bool enabled) { mLabel->setTextEnabled(enabled); }
    bool getTextEnabled() const { return mLabel->getTextEnabled(); }

    void setFontName(const Loom::ObjectName& name) { mLabel->setFontName(name); }
    const Loom::ObjectName& getFontName() const { return mLabel->getFontName(); }
    void setFontScale(float scale) { mLabel->setFontScale(scale); }
    float getFontScale() const { return mLabel->getFontScale(); }
    void setTextColor(const Ogre::ColourValue& colour) { mLabel->setTextColor(colour); }
    const Ogre::ColourValue& getTextColor() const { return mLabel->getTextColor(); }
    void setOutlineMode(eOutlineMode mode) { mLabel->setOutlineMode(mode); }
    eOutlineMode getOutlineMode() const { return mLabel->getOutlineMode(); }

    // The alignment, like the padding, applies to the text within the label, not within the whole
    // checkbox.
    void setHorzTextAlignment(eHorizontalAlignment alignment) { mLabel->setHorzTextAlignment(alignment); }
    eHorizontalAlignment getHorzTextAlignment() const { return mLabel->getHorzTextAlignment(); }
    void setVertTextAlignment(eVerticalAlignment alignment) { mLabel->setVertTextAlignment(alignment); }
    eVerticalAlignment getVertTextAlignment() const { return mLabel->getVertTextAlignment(); }
    void setPadding(int padding) { mLabel->setPadding(padding); }
    int getPadding() const { return mLabel->getPadding(); }
    void setLineSpacing(int spacing) { mLabel->setLineSpacing(spacing); }
    int getLineSpacing() const { return mLabel->getLineSpacing(); }
    void setCharSpacing(int spacing) { mLabel->setCharSpacing(spacing); }
    int getCharSpacing() const { return mLabel->getCharSpacing(); }

    void queueForRendering(float timeStep, unsigned visibilityMask) override;
    // Null because the checkbox draws in its own way: a plain frame that moves may just have its
    // corners rewritten among the vertices already drawn, which does not suffice here.
    Frame* _asFrameDrawnOnItsCorners() override { return nullptr; }

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    void _onCursorEntered() override;
    void _onCursorLeft() override;
    void _onPressed(unsigned virtualKey) override;
    void _onReleased(unsigned virtualKey) override;
    void _onClicked(unsigned virtualKey) override;
    void _onDoubleClicked(unsigned virtualKey) override;

private:
    void initLabel();
    /// With the hover area BoxOnly it is the box that gets the input.
    void listenToBox();
    void updateImagery();
    void setHighlighted(bool highlighted);
    void showBoxImage();
    void toggleIfActivationKey(unsigned virtualKey);

    Skin mSkin;
    // Internal children, back to front.
    TextFrame* mLabel;
    // Like the label and the mark it has no initial value, so each constructor has to see to it
    // that all three are set before an accessor runs.
    Frame* mBox;
    Frame* mMark;
    std::array<Loom::ConnectionPtr, 3> mBoxConnections;
    // CheckboxDesc has no field for this, so a description cannot carry BoxOnly; code has to ask
    // for it through setHoverArea.
    eHoverArea mHoverArea = eHoverArea::Frame;
    bool mHighlighted = false;
};

} // namespace Wicker::GUI
