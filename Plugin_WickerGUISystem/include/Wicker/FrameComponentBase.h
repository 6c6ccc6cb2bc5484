#pragma once

#include "Loom/Component.h"
#include "Wicker/Frame.h"
#include "Wicker/OwnedShape.h"

namespace Loom {
class InteractionComponent;
class PropertyTable;
} // namespace Loom

namespace Wicker::GUI {

class FrameDesc;

/// What the three GUI components share: a frame that is named after the owner and shown while the owner is in
/// a level, the frame's settings as properties, and the way from its mouse events to the game and the
/// scripts.
class FrameComponentBase : public Loom::Component {
public:
    /// The game's filter for the mouse events of all components. A hook answers true to swallow the event.
    class EventListener {
    public:
        virtual ~EventListener() = default;

        virtual bool onEntered(Loom::GameObject* owner, const Loom::EventArgs& args) = 0;
        virtual bool onLeft(Loom::GameObject* owner, const Loom::EventArgs& args) = 0;
        virtual bool onPressed(Loom::GameObject* owner, const Loom::EventArgs& args) = 0;
        virtual bool onReleased(Loom::GameObject* owner, const Loom::EventArgs& args) = 0;
        virtual bool onClicked(Loom::GameObject* owner, const Loom::EventArgs& args) = 0;
        virtual bool onDoubleClicked(Loom::GameObject* owner, const Loom::EventArgs& args) = 0;
        virtual bool onTripleClicked(Loom::GameObject* owner, const Loom::EventArgs& args) = 0;
        virtual bool onQuadrupleClicked(Loom::GameObject* owner, const Loom::EventArgs& args) = 0;
    };

    /// Not owned: whoever installs one takes it out before destroying it.
    static inline EventListener* DefaultEventListener = nullptr;
    /// Whether giving a frame or text-frame component an image set also gives it the image's size.
    static inline bool AutoResizeToNativeImageSize = false;

    // Fired on the owner
    static const Loom::ObjectName EventCursorEntered;
    static const Loom::ObjectName EventCursorLeft;
    // Fired on the component, with the click's arguments. A handler that takes one ends the click.
    static const Loom::ObjectName EventMouseClickLeft;
    static const Loom::ObjectName EventMouseClickRight;

    ~FrameComponentBase() override;

    /// The object's frame, text-frame and slide-show component, in this order, as far as it has them.
    static Loom::FixedArray32<FrameComponentBase*, 3> findAll(const Loom::GameObject& object);

    /// Null only after the GUI has gone, or when someone else destroyed the frame.
    Frame* getFrame() const { return mFrame; }

    Loom::PropertyList getPropertyList() const override;

    void onOwnerAddedToLevel(Loom::Level*) override;
    void onOwnerRemovedFromLevel(Loom::Level*) override;
    void onChildAdded(Loom::GameObject* child) override;
    /// Hands each of the child's frames to the root sheet; their positions stay as they are.
    void onChildRemoved(Loom::GameObject* child, bool keepScreenPosition) override;

    void moveFrameToRootSheet();
    /// The same, keeping its place on the screen.
    void moveFrameToRootSheetInPlace();

    // Actions

    /// False when the owner is ignored, or its interaction flags share no bit with the player's.
    bool isActionAllowed() const;
    /// The player acts on the owner, by a left click or by dropping something on it. True when that was
    /// handled.
    bool onActionPerformed(const Loom::EventArgs& args);
    bool executeInteractionScript(Loom::ObjectName scriptName, const Loom::EventArgs& args);

    /// Whether the player can pick the frame up with the mouse.
    void setDraggable(bool draggable) { mDraggable = draggable; }
    bool getDraggable() const { return mDraggable; }

    // The frame's settings

    void setDepth(unsigned depth) { frame().setDepth(depth); }
    unsigned getDepth() const { return frame().getDepth(); }
    void setTabIndex(int index) { frame().setTabIndex(index); }
    int getTabIndex() const { return frame().getTabIndex(); }
    void setFrameVisible(bool visible) { frame().setVisible(visible); }
    bool getFrameVisible() const { return frame().getVisible(); }
    void setVisibilityFlags(unsigned flags) { frame().setVisibilityFlags(flags); }
    unsigned getVisibilityFlags() const { return frame().getVisibilityFlags(); }
    void setEnabledState(unsigned state) { frame().setEnabledState(Shape::eEnabledState{state}); }
    unsigned getEnabledState() const { return static_cast<unsigned>(frame().getEnabledState()); }
    void setMoveToFrontOnActivate(bool move) { frame().setMoveToFrontOnActivate(move); }
    bool getMoveToFrontOnActivate() const { return frame().getMoveToFrontOnActivate(); }

    void setFramePosition(const Loom::UVector2& position) { frame().setPosition(position); }
    const Loom::UVector2& getFramePosition() const { return frame().getPosition(); }
    void setFramePositionAsVector4(const Ogre::Vector4& position);
    Ogre::Vector4 getFramePositionAsVector4() const { return getFramePosition().asVector4(); }
    void setFrameScale(const Ogre::Vector2& scale) { frame().setScale(scale); }
    void setFrameScale(float scale) { frame().setScale(scale); }
    const Ogre::Vector2& getFrameScale() const { return frame().getScale(); }
    void setFrameShear(const Ogre::Vector2& shear) { frame().setShear(shear); }
    const Ogre::Vector2& getFrameShear() const { return frame().getShear(); }
    void setFrameRotation(const Ogre::Radian& rotation) { frame().setRotation(rotation); }
    const Ogre::Radian& getFrameRotation() const { return frame().getRotation(); }
    void setInheritFlags(unsigned flags) { frame().setInheritFlags(flags); }
    unsigned getInheritFlags() const { return frame().getInheritFlags(); }
    void addInheritFlags(unsigned flags) { frame().addInheritFlags(flags); }
    void removeInheritFlags(unsigned flags) { frame().removeInheritFlags(flags); }

    void setSize(const Loom::UVector2& size) { frame().setSize(size); }
    const Loom::UVector2& getSize() const { return frame().getSize(); }
    void setSizeAsVector4(const Ogre::Vector4& size) { setSize(Loom::UVector2::fromVector4(size)); }
    Ogre::Vector4 getSizeAsVector4() const { return getSize().asVector4(); }
    /// The image then fills the same share of the root sheet as of its native resolution.
    void resizeToNativeTextureSize();
    void setRectangle(const Loom::URect& rectangle) { frame().setRectangle(rectangle); }
    const Loom::URect& getRectangle() const { return frame().getRectangle(); }
    void setPivot(const Loom::UVector2& pivot) { frame().setPivot(pivot); }
    void setPivotAlignment(unsigned alignment) { frame().setPivotAlignment(eAlignment{alignment}); }
    unsigned getPivotAlignment() const { return static_cast<unsigned>(frame().getPivotAlignment()); }

    void setAlpha(float alpha) { frame().setAlpha(alpha); }
    float getAlpha() const { return frame().getAlpha(); }
    void setBackgroundColor(const Ogre::ColourValue& colour) { frame().setBackgroundColor(colour); }
    const Ogre::ColourValue& getBackgroundColor() const { return frame().getBackgroundColor(); }
    void setBackgroundEnabled(bool enabled) { frame().setBackgroundEnabled(enabled); }
    bool getBackgroundEnabled() const { return frame().getBackgroundEnabled(); }

    void setImage(const Image* image) { frame().setBackgroundImage(image); }
    const Image* getImage() const { return frame().getBackgroundImage(); }
    /// A component shows images only from a set of its own, never from the default set.
    void setImageName(const Loom::ObjectName& image);
    void setImageName(const Loom::ObjectName& image, const Loom::ObjectName& imageSet);
    const Loom::ObjectName& getImageName() const { return frame().getBackgroundImageName(); }
    void setImageEnabled(bool enabled) { frame().setBackgroundImageEnabled(enabled); }
    bool getImageEnabled() const { return frame().getBackgroundImageEnabled(); }
    void setAlphaMaskCollisionEnabled(bool enabled) { frame().setAlphaMaskCollisionEnabled(enabled); }
    bool getAlphaMaskCollisionEnabled() const { return frame().getAlphaMaskCollisionEnabled(); }
    void setImageSetAnimationSequenceFPS(float rate) { frame().setImageSetAnimationSequenceFPS(rate); }
    float getImageSetAnimationSequenceFPS() const { return frame().getImageSetAnimationSequenceFPS(); }
    void setImageAnimationCycleType(unsigned type) {
        frame().setImageAnimationCycleType(Loom::eCycleType{type});
    }
    unsigned getImageAnimationCycleType() const {
        return static_cast<unsigned>(frame().getImageAnimationCycleType());
    }
    /// An axis that no longer scrolls forwards goes back to its start.
    void setImageUVScrollAnim(const Ogre::Vector2& speed);
    const Ogre::Vector2& getImageUVScrollAnim() const { return frame().getBackgroundImageUVScrollAnim(); }

    void setCursorEnteredEventHandler(const Loom::ObjectName& name) {
        frame().setCursorEnteredEventHandler(name);
    }
    const Loom::ObjectName& getCursorEnteredEventHandler() const {
        return frame().getCursorEnteredEventHandler();
    }
    void setCursorLeftEventHandler(const Loom::ObjectName& name) { frame().setCursorLeftEventHandler(name); }
    const Loom::ObjectName& getCursorLeftEventHandler() const { return frame().getCursorLeftEventHandler(); }
    void setActivatedEventHandler(const Loom::ObjectName& name) { frame().setActivatedEventHandler(name); }
    const Loom::ObjectName& getActivatedEventHandler() const { return frame().getActivatedEventHandler(); }
    void setDeactivatedEventHandler(const Loom::ObjectName& name) {
        frame().setDeactivatedEventHandler(name);
    }
    const Loom::ObjectName& getDeactivatedEventHandler() const {
        return frame().getDeactivatedEventHandler();
    }
    void setKeyPressedEventHandler(const Loom::ObjectName& name) { frame().setKeyPressedEventHandler(name); }
    const Loom::ObjectName& getKeyPressedEventHandler() const { return frame().getKeyPressedEventHandler(); }
    void setKeyReleasedEventHandler(const Loom::ObjectName& name) {
        frame().setKeyReleasedEventHandler(name);
    }
    const Loom::ObjectName& getKeyReleasedEventHandler() const {
        return frame().getKeyReleasedEventHandler();
    }
    void setKeyClickedEventHandler(const Loom::ObjectName& name) { frame().setKeyClickedEventHandler(name); }
    const Loom::ObjectName& getKeyClickedEventHandler() const { return frame().getKeyClickedEventHandler(); }
    void setKeyDoubleClickedEventHandler(const Loom::ObjectName& name) {
        frame().setKeyDoubleClickedEventHandler(name);
    }
    const Loom::ObjectName& getKeyDoubleClickedEventHandler() const {
        return frame().getKeyDoubleClickedEventHandler();
    }

protected:
    /// Whether the cursor shows the owner's interaction even when the listener swallows the event.
    enum class CursorChange { BeforeListener, AfterListener };

    /// The derived constructor then reads the description.
    FrameComponentBase(const Loom::ComponentDesc& desc, const Loom::ObjectName& shapeType,
                       CursorChange cursorChange);

    /// Throws when it has gone.
    Frame& frame() const;

    /// Null unless the description is of that class and bears this component's type name.
    template <class Desc, class Given>
    Desc* asOwnDesc(Given& desc) const {
        return desc.typeName == getTypeName() ? dynamic_cast<Desc*>(&desc) : nullptr;
    }

    // The frame alone, without its children, and under the name that it has. False when a handler destroyed
    // it.
    bool initFrameFromDescription(const FrameDesc& desc);
    void saveFrameToDescription(FrameDesc& desc) const;

    /// The empty name, or "0x0".
    static bool namesNoImageSet(const Loom::ObjectName& name);
    virtual void clearImageSet();

    static Loom::PropertyList insertAfter(const Loom::ObjectName& property, const Loom::PropertyTable& table,
                                          Loom::PropertyList list);

private:
    using Hook = bool (EventListener::*)(Loom::GameObject*, const Loom::EventArgs&);

    void connectFrameEvents();
    bool onResizeToNativeTextureSize(const Loom::EventArgs&);
    bool onOwnerNameChanged(const Loom::EventArgs&);

    /// True when the listener swallowed the event, or destroyed this component.
    bool offerToListener(Hook hook, const Loom::EventArgs& args);
    bool onEntered(const Loom::EventArgs& args);
    bool onLeft(const Loom::EventArgs& args);
    bool routeHover(Hook hook, const Loom::EventArgs& args, const Loom::ObjectName& cursor,
                    const Loom::ObjectName& event);
    /// The empty name changes nothing.
    void showCursor(const Loom::ObjectName& cursor);
    bool onClicked(const Loom::EventArgs& args);
    bool onLeftClick(const Loom::EventArgs& args);
    bool onRightClick(const Loom::EventArgs& args);
    Loom::InteractionComponent* findInteraction() const;

    OwnedShape<Frame> mFrame;
    CursorChange mCursorChange;
    bool mShowsCursor = false; // the cursor has the owner's image
    bool mDraggable = false;
    std::vector<Loom::ConnectionPtr> mConnections;
};

} // namespace Wicker::GUI
