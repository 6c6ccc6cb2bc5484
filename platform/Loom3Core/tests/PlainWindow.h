/*
 * Provides a window that keeps visibility, alpha, size, text and text colour in plain fields and
 * answers the rest of the interface with fixed values. After install() the window manager can make
 * such windows under the factory name "Plain" and uses that name for text and image elements.
 * Tests then read the outcome through shownText() or from the window itself.
 */
#pragma once

#include "Loom/GUIWindowManager.h"

/// A window kind for tests of the engine alone, which keeps what they ask about and draws nothing.
class PlainWindow : public Loom::GUIWindow {
public:
    /// Serves the running engine's text and image elements.
    static void install() {
        // Registered first, so that the name given to the manager in the next two calls already
        // has a factory behind it. Those calls go to the manager's instance, so it must exist by
        // then.
        Loom::GUIWindowManager::registerObjectFactory<PlainWindow>("Plain");
        Loom::GUIWindowManager::getInstance().setTextElementFactoryName("Plain");
        Loom::GUIWindowManager::getInstance().setImageElementFactoryName("Plain");
    }

    /// Empty unless there is a visible window of that name.
    static std::string shownText(const Loom::ObjectName& name) {
        // A missing window, a hidden one and a visible one without text all give the same empty
        // string, so a test cannot tell them apart by this result.
        const GUIWindow* window = Loom::GUIWindowManager::getInstance().getByName(name);
        return window && window->isVisible() ? window->getText() : "";
    }

    using GUIWindow::GUIWindow;

    // Public because the overrides include a setter for the colour but no getter.
    Ogre::ColourValue textColour;

    void setVisible(bool visible) override { mVisible = visible; }
    bool isVisible() const override { return mVisible; }
    void setAlpha(float alpha) override { mAlpha = alpha; }
    float getAlpha() const override { return mAlpha; }
    void setSize(const Loom::UVector2& size) override { mSize = size; }
    Loom::UVector2 getSize() const override { return mSize; }
    void setText(const std::string& text) override { mText = text; }
    std::string getText() const override { return mText; }
    void setTextColor(const Ogre::ColourValue& colour) override { textColour = colour; }

    // From here on the setters drop their argument and the getters return constants: after
    // setDepth(5), getDepth() still gives 0. A test that depends on one of these values needs a
    // field for it first.
    void setVisibilityFlags(unsigned) override {}
    unsigned getVisibilityFlags() const override { return 0; }
    void setEnabled(bool) override {}
    bool isEnabled() const override { return false; }
    void setParent(GUIWindow*) override {}
    void moveToCurrentScreen() override {}
    void setInheritsAlpha(bool) override {}
    bool getInheritsAlpha() const override { return false; }
    void setInheritsTransform(bool) override {}
    bool getInheritsTransform() const override { return false; }
    void setDepth(unsigned) override {}
    unsigned getDepth() const override { return 0; }
    void setAlwaysOnTop(bool) override {}
    bool isAlwaysOnTop() const override { return false; }
    void moveToFront() override {}
    void setPosition(const Loom::UVector2&) override {}
    Loom::UVector2 getPosition() const override { return {}; }
    void centerOnScreen() override {}
    Ogre::Vector2 getDerivedAbsolutePosition() const override { return {0, 0}; }
    void setPivot(const Loom::UVector2&) override {}
    Loom::UVector2 getPivot() const override { return {}; }
    void centerPivot() override {}
    void setRotation(const Ogre::Radian&) override {}
    Ogre::Radian getRotation() const override { return Ogre::Radian(0); }
    void setShear(const Ogre::Vector2&) override {}
    Ogre::Vector2 getShear() const override { return {0, 0}; }
    void setScale(float) override {}
    // A factor of 1 leaves whatever is multiplied by it unchanged, which 0 would not.
    float getScale() const override { return 1; }
    void setBackgroundEnabled(bool) override {}
    void setBackgroundColor(const Ogre::ColourValue&) override {}
    Ogre::Vector2 getNativeImageSize() const override { return {0, 0}; }
    void setImageSetAnimationSequenceFPS(float) override {}
    float getImageSetAnimationSequenceFPS() const override { return 0; }
    void setImageAnimationCycleType(Loom::eCycleType) override {}
    Loom::eCycleType getImageAnimationCycleType() const override { return {}; }

private:
    // A new window counts as hidden, so shownText() stays empty until setVisible(true), even if
    // the text is already set.
    bool mVisible = false;
    float mAlpha = 1;
    Loom::UVector2 mSize;
    std::string mText;
};
