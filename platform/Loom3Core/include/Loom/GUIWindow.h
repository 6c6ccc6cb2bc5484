#pragma once

#include "Loom/Math.h"
#include "Loom/Object.h"
#include "Loom/Units.h"

#include <OgreColourValue.h>

#include <string>

namespace Loom {

/// A text, picture or movie on the screen. The engine draws none itself: a GUI plug-in supplies the kinds.
///
/// Positions and sizes are relative to the parent window or, without one, to the screen. The properties
/// "Alpha", "SizeAsVector4" and "PositionAsVector4" can be animated.
class GUIWindow : public Object {
public:
    enum class HorizontalTextFormatting : unsigned {
        Left,
        Right,
        Centered,
        Justified,
        WordWrapLeft,
        WordWrapRight,
        WordWrapCentered,
    };
    enum class VerticalTextFormatting : unsigned { Top, Centered, Bottom };

    static const ObjectName EventShown;
    static const ObjectName EventHidden;
    static const ObjectName EventMouseEnters;
    static const ObjectName EventMouseLeaves;
    static const ObjectName EventMousePress;
    static const ObjectName EventMouseRelease;
    /// Carries MouseEventArgs.
    static const ObjectName EventMouseClick;
    static const ObjectName EventMouseClickLeft;
    static const ObjectName EventMouseClickRight;
    static const ObjectName EventMouseDoubleClick;

    /// The font that a new text element starts with.
    static inline std::string ms_DefaultFont;
    static void setDefaultFont(const std::string& font) { ms_DefaultFont = font; }

    using Object::Object;

    PropertyList getPropertyList() const override;

    /// The name under which the window was requested from its manager, and by which it is freed.
    const ObjectName& getDynamicName() const { return mDynamicName; }
    void setDynamicName(const ObjectName& name) { mDynamicName = name; }

    /// Makes the window fit for another use. Here: clears the dynamic name.
    virtual void reset() { mDynamicName.clear(); }

    // Visibility and input

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    /// The window is drawn while these meet the scene-setting flags of the active game state.
    virtual void setVisibilityFlags(unsigned flags) = 0;
    virtual unsigned getVisibilityFlags() const = 0;
    virtual void setAlpha(float alpha) = 0;
    virtual float getAlpha() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

    // Place in the tree

    /// Null for the screen.
    virtual void setParent(GUIWindow* parent) = 0;
    /// An ordinary window belongs to the game's screen and is not seen while a menu replaces that. This
    /// takes the window to the screen that is shown now, whichever it is, and in front of all that is on
    /// it. Its position still counts from the top left corner. Harmless to call every frame.
    virtual void moveToCurrentScreen() = 0;
    virtual void setInheritsAlpha(bool inherits) = 0;
    virtual bool getInheritsAlpha() const = 0;
    virtual void setInheritsTransform(bool inherits) = 0;
    virtual bool getInheritsTransform() const = 0;

    /// Lower depths are in front.
    virtual void setDepth(unsigned depth) = 0;
    virtual unsigned getDepth() const = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual bool isAlwaysOnTop() const = 0;
    /// In front of the windows of the same depth.
    virtual void moveToFront() = 0;

    // Geometry

    virtual void setPosition(const UVector2& position) = 0;
    virtual UVector2 getPosition() const = 0;
    virtual void setSize(const UVector2& size) = 0;
    virtual UVector2 getSize() const = 0;
    void setPositionAsVector4(const Ogre::Vector4& position) { setPosition(UVector2::fromVector4(position)); }
    Ogre::Vector4 getPositionAsVector4() const { return getPosition().asVector4(); }
    void setSizeAsVector4(const Ogre::Vector4& size) { setSize(UVector2::fromVector4(size)); }
    Ogre::Vector4 getSizeAsVector4() const { return getSize().asVector4(); }
    virtual void centerOnScreen() = 0;
    /// In pixels on the screen.
    virtual Ogre::Vector2 getDerivedAbsolutePosition() const = 0;

    /// The point of the window that its position refers to, and that it turns and scales about.
    virtual void setPivot(const UVector2& pivot) = 0;
    virtual UVector2 getPivot() const = 0;
    virtual void centerPivot() = 0;
    virtual void setRotation(const Ogre::Radian& rotation) = 0;
    virtual Ogre::Radian getRotation() const = 0;
    virtual void setShear(const Ogre::Vector2& shear) = 0;
    virtual Ogre::Vector2 getShear() const = 0;
    virtual void setScale(float scale) = 0;
    virtual float getScale() const = 0;

    // Background and picture. What is not pure here means nothing to some kinds, which ignore it.

    virtual void setBackgroundEnabled(bool enabled) = 0;
    virtual void setBackgroundColor(const Ogre::ColourValue& colour) = 0;
    /// The border round the window, for a GUI that draws one.
    virtual void setFrameEnabled(bool) {}

    /// The name of a picture or, for a video element, of a movie file.
    virtual void setImage(const std::string&) {}
    /// In pixels.
    virtual Ogre::Vector2 getNativeImageSize() const = 0;
    virtual void setAlphaMaskCollisionEnabled(bool) {}
    virtual bool getAlphaMaskCollisionEnabled() const { return false; }
    virtual void setImageSetAnimationSequenceFPS(float framesPerSecond) = 0;
    virtual float getImageSetAnimationSequenceFPS() const = 0;
    virtual void setImageAnimationCycleType(eCycleType type) = 0;
    virtual eCycleType getImageAnimationCycleType() const = 0;

    // Text

    virtual void setText(const std::string&) {}
    virtual std::string getText() const { return {}; }
    virtual void setTextColor(const Ogre::ColourValue&) {}
    virtual void setFont(const std::string&) {}
    virtual void setHorizontalFormatting(HorizontalTextFormatting) {}
    virtual void setVerticalFormatting(VerticalTextFormatting) {}
    virtual void setOutlineEnabled(bool) {}
    virtual void setTextScale(float) {}
    virtual float getTextScale() const { return 1; }

private:
    ObjectName mDynamicName;
};

} // namespace Loom
