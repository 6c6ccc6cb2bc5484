#pragma once

#include "Loom/GUIWindow.h"
#include "Wicker/Frame.h"
#include "Wicker/OwnedShape.h"

namespace Wicker::GUI {

/// Serves one of the engine's GUI windows with a frame. The base of the text, image and video elements.
class WickerGUIWindow : public Loom::GUIWindow {
public:
    ~WickerGUIWindow() override;

    /// Null once it has been destroyed: by destroyFrame, by someone else, or with the GUI.
    Frame* getFrame() const { return mFrame; }
    void destroyFrame();

    Loom::PropertyList getPropertyList() const override;

    /// Fires EventShown or EventHidden even when nothing changes.
    void setVisible(bool visible) override;
    bool isVisible() const override { return mFrame && mFrame->getVisible(); }
    void setVisibilityFlags(unsigned flags) override { frame().setVisibilityFlags(flags); }
    unsigned getVisibilityFlags() const override { return frame().getVisibilityFlags(); }
    /// Shows the window as its alpha leaves 0, and hides it as it gets there.
    void setAlpha(float alpha) override;
    float getAlpha() const override { return frame().getAlpha(); }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return frame().getEnabledState() == Shape::eEnabledState::Enabled; }

    void setParent(Loom::GUIWindow* parent) override;
    void moveToCurrentScreen() override;
    void setInheritsAlpha(bool inherits) override { setInherits(Shape::InheritAlpha, inherits); }
    bool getInheritsAlpha() const override { return frame().getInheritFlags() & Shape::InheritAlpha; }
    void setInheritsTransform(bool inherits) override { setInherits(Shape::InheritTransform, inherits); }
    bool getInheritsTransform() const override { return frame().getInheritFlags() & Shape::InheritTransform; }

    void setDepth(unsigned depth) override { frame().setDepth(depth); }
    unsigned getDepth() const override { return frame().getDepth(); }
    void setAlwaysOnTop(bool onTop) override;
    bool isAlwaysOnTop() const override;
    void moveToFront() override;

    void setPosition(const Loom::UVector2& position) override { frame().setPosition(position); }
    Loom::UVector2 getPosition() const override { return frame().getPosition(); }
    void setSize(const Loom::UVector2& size) override;
    Loom::UVector2 getSize() const override { return frame().getSize(); }
    void centerOnScreen() override;
    Ogre::Vector2 getDerivedAbsolutePosition() const override { return frame().getDerivedAbsolutePosition(); }

    void setPivot(const Loom::UVector2& pivot) override;
    Loom::UVector2 getPivot() const override { return mPivot; }
    void centerPivot() override { frame().setPivotAlignment(eAlignment::Center); }
    void setRotation(const Ogre::Radian& rotation) override { frame().setRotation(rotation); }
    Ogre::Radian getRotation() const override { return frame().getRotation(); }
    void setShear(const Ogre::Vector2& shear) override { frame().setShear(shear); }
    Ogre::Vector2 getShear() const override { return frame().getShear(); }
    void setScale(float scale) override { frame().setScale(scale); }
    float getScale() const override { return frame().getScale().x; }

    void setBackgroundEnabled(bool enabled) override { frame().setBackgroundEnabled(enabled); }
    void setBackgroundColor(const Ogre::ColourValue& colour) override { frame().setBackgroundColor(colour); }
    Ogre::Vector2 getNativeImageSize() const override;
    void setImageSetAnimationSequenceFPS(float rate) override {
        frame().setImageSetAnimationSequenceFPS(rate);
    }
    float getImageSetAnimationSequenceFPS() const override {
        return frame().getImageSetAnimationSequenceFPS();
    }
    void setImageAnimationCycleType(Loom::eCycleType type) override {
        frame().setImageAnimationCycleType(type);
    }
    Loom::eCycleType getImageAnimationCycleType() const override {
        return frame().getImageAnimationCycleType();
    }

protected:
    /// The derived constructor then creates the frame.
    explicit WickerGUIWindow(const Loom::ObjectDesc& desc) : GUIWindow(desc) {}

    /// In place of the one that it has. It starts without a background colour.
    void createFrame(const Loom::ObjectName& name, const Loom::ObjectName& shapeType);
    /// Throws when it has gone.
    Frame& frame() const;

    /// From now on the frame's mouse events are fired again as the window's.
    void connectShapeEvents();
    void disconnectShapeEvents() { mShapeConnections.clear(); }

private:
    void setInherits(unsigned flag, bool inherits);
    bool onClicked(const Loom::EventArgs& args);

    OwnedShape<Frame> mFrame;
    Loom::UVector2 mPivot;
    std::vector<Loom::ConnectionPtr> mShapeConnections;
};

} // namespace Wicker::GUI
