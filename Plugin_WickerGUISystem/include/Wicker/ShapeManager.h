#pragma once

#include "Loom/FixedArray.h"
#include "Loom/GameState.h"
#include "Loom/ObjectManager.h"
#include "Loom/Singleton.h"
#include "Wicker/ShapeDesc.h"
#include "Wicker/Sheet.h"
#include "Wicker/SheetTransition.h"

namespace Loom {
class KeyEventArgs;
}

namespace Wicker::GUI {

class DebugPanel;

/// Makes the shapes and owns them by name, shows one sheet over another, and routes the input to the shapes.
///
/// A new shape becomes a child of the root sheet; a new sheet joins the sheet list. One whose name is taken
/// gets a numbered variant of it, and one without a name a key that has no text.
class ShapeManager : public Loom::Singleton<ShapeManager>,
                     public Loom::GameState::GUIInputListener,
                     public Loom::ObjectManager<Shape, ShapeDesc>,
                     public Loom::Object {
public:
    using SheetList = Loom::FixedArray32<Sheet*, 24>;

    /// The virtual keys of the default mapping.
    enum DefaultVirtualKey : unsigned {
        KeyPrimaryButton = 0xC9,
        KeySecondaryButton = 0xCA,
        KeyOpenEditor = 0xCB,
        KeyPageDown = 0xCC,
    };

    static constexpr int kNoDepthLimit = -1;

    // These carry Loom::ObjectEventArgs of the manager and the shape, which is null for "none any more".
    static const Loom::ObjectName EventRootSheetChanged;
    static const Loom::ObjectName EventBackgroundSheetChanged;
    static const Loom::ObjectName EventShapeCursorIsOverChanged;
    static const Loom::ObjectName EventActiveShapeChanged;
    static const Loom::ObjectName EventShapeCreated;
    static const Loom::ObjectName EventShapeDestroyed;

    /// Makes the root sheet, "sheet", and on it the hidden debug panel.
    ShapeManager();
    ~ShapeManager() override;

    // Shapes

    using ObjectManager::create;
    /// With the whole tree. Throws, and leaves nothing, when a child bears the name of an ancestor or of the
    /// root sheet. Null only when a handler of EventShapeCreated destroyed it.
    Shape* create(ShapeDesc& desc) override;
    /// create() for the child of a description, which the parent then takes.
    Shape* _createChild(ShapeDesc& desc, const Loom::WeakRef<Shape>& parent);

    /// The type name is that of a factory of this class or of one derived from it.
    template <class Class>
    Class* createAs(const Loom::ObjectName& name, const Loom::ObjectName& typeName) {
        return dynamic_cast<Class*>(create(name, typeName));
    }

    /// Creates the tree of a layout resource and returns its top. Throws with the file and the line.
    Shape* loadLayout(const std::string& fileName);

    /// The shape takes the name, or a numbered variant of it when another shape has it.
    void add(const Loom::ObjectName& name, Shape* shape) override;

    /// This very shape, not whichever has its name. False when it is not the manager's to destroy.
    bool destroyShape(Shape& shape, Loom::Force force = Loom::Force::No);

    bool holds(const Shape& shape) const;
    /// Whether the shape was made without a name and has not been given one.
    bool isUnnamed(const Shape& shape) const;
    /// Shape::setName's way to change its key.
    void _renameShape(Shape& shape, const Loom::ObjectName& name);

    /// The shape's own flag; false when there is no such shape.
    bool isShapeVisible(const Loom::ObjectName& name) const;

    /// Puts the root sheet's child that holds the shape in front of its siblings of equal depth.
    void moveToFrontRequest(Shape* shape);

    /// Without arguments, the manager is the sender.
    bool fireEvent(const Loom::ObjectName& event, const Loom::EventArgs* args = nullptr);

    // Sheets

    /// It becomes the root sheet if there is none.
    void addSheet(Sheet* sheet);
    /// The first of the list takes the place of the root sheet.
    void removeSheet(Sheet* sheet);
    Sheet* getSheetByName(const Loom::ObjectName& name) const;
    const SheetList& getSheetList() const { return mSheets; }

    /// Its children are drawn and take the input.
    void setRootSheet(Sheet* sheet);
    Sheet* getRootSheet() const { return mRootSheet; }
    /// The sheet must not be null. Both sheets are Disabled meanwhile, and the old one stays so; their
    /// children take input all the same.
    void performTransitionToRootSheet(Sheet* sheet);
    SheetTransition::State getRootSheetTransitionState() const { return mRootTransition.getState(); }

    /// Its children are only drawn, behind the root sheet's.
    void setBackgroundSheet(Sheet* sheet);
    Sheet* getBackgroundSheet() const { return mBackgroundSheet; }
    /// Null takes the background away, if it has an out transition.
    void performTransitionToBackgroundSheet(Sheet* sheet);

    // The frame

    /// Advances transitions, hover and ticking shapes, by 0.1 s at most, and updates the transforms.
    void updateShapes(float timeSinceLastFrame);
    void updateShapeTransforms();
    /// Lets the visible shapes write their quads. The limits hold for the sheets' direct children.
    void findVisibleShapes(float timeSinceLastFrame, int minDepth = kNoDepthLimit,
                           int maxDepth = kNoDepthLimit);

    /// A shape is drawn and hit only if its visibility flags share a bit with the mask.
    void setVisibilityMask(unsigned mask);
    unsigned getVisibilityMask() const { return mVisibilityMask; }

    /// Shape::tick is called at this interval, in seconds, while the shape is on the root or background
    /// sheet. For a shape that already ticks only the interval changes.
    void addTickingShape(Shape* shape, float interval);
    void removeTickingShape(Shape* shape);

    // Input

    bool onInputEvent(const Loom::ObjectName& event, const Loom::EventArgs& args) override;
    bool isConsumingInput() override { return mCanConsumeInput && mActiveShape; }
    void setCanConsumeInput(bool canConsume) { mCanConsumeInput = canConsume; }
    bool getCanConsumeInput() const { return mCanConsumeInput; }

    /// The hit test. Returns the hovered shape.
    Shape* updateShapeCursorIsOver();
    Shape* getShapeCursorIsOver() const { return mHoveredShape; }
    /// The one that gets the keys, clicks and drags.
    Shape* getActiveShape() const { return mActiveShape; }

    void setRespectEnabledState(bool respect) { mRespectEnabledState = respect; }
    bool getRespectEnabledState() const { return mRespectEnabledState; }

    /// The layout editor sets it while it transforms the hovered shape, which then stays hovered.
    void setTransformModeActive(bool active) { mTransformModeActive = active; }
    bool getTransformModeActive() const { return mTransformModeActive; }

    /// Also makes KeyPrimaryButton the activation key.
    void configureDefaultKeyMapping();
    /// The virtual key that works the widgets.
    void setVirtualKeyForShapeActivation(unsigned virtualKey) { mActivationKey = virtualKey; }
    unsigned getVirtualKeyForShapeActivation() const { return mActivationKey; }

    // The tab chain of the root sheet's tree. Only wrapping can reach a hidden shape.

    Shape* getNextShapeInTabIndexChain(int tabIndex, Shape::TabWrap wrap) const;
    Shape* getPreviousShapeInTabIndexChain(int tabIndex, Shape::TabWrap wrap) const;
    /// These move the activation, and the cursor with it.
    void moveToNextShape(Shape::TabWrap wrap);
    void moveToPreviousShape(Shape::TabWrap wrap);

    // Frames over the sheets

    /// Black bars left and right of a root sheet that is narrower than the screen.
    void setBorderFramesVisible(bool visible);
    /// Fits them to the margins as they are now, unless they were switched off.
    void updateBorderFrames();

    /// A picture that follows the mouse.
    void setSoftwareCursorVisible(bool visible);
    bool getSoftwareCursorVisible() const { return mSoftwareCursor && mSoftwareCursor->getVisible(); }
    void setSoftwareCursorOffset(const Loom::UVector2& offset) { mSoftwareCursorOffset = offset; }
    const Loom::UVector2& getSoftwareCursorOffset() const { return mSoftwareCursorOffset; }

    DebugPanel* getDebugPanel() const { return mDebugPanel.get(); }

protected:
    eNameCollisionAction onCollision(ShapeDesc& desc, Shape* existing) override;
    void onObjectCreated(Shape* shape) override;
    void onObjectDestroyed(Shape* shape) override;

private:
    struct ShapeUpdateEntry {
        Loom::WeakRef<Shape> shape; // null for an entry that has ended
        float interval = 0;
        float elapsed = 0;
    };

    /// Defined with the widgets, which the core knows nothing else of.
    static void registerShapeFactories();
    void createWindowParent();
    void createDebugPanel();
    bool onStringTableInitialized(const Loom::EventArgs&);
    void fireShapeEvent(const Loom::ObjectName& event, Shape* shape);
    Shape* createShape(ShapeDesc& desc, const Loom::WeakRef<Shape>* parent);
    /// Who could hear of a new shape: whether anybody hears that it was made, and whether a handler could
    /// tell that it is a child of the root sheet before its parent takes it.
    struct Listening {
        bool toCreation = false;
        bool toStopOnRootSheet = false;
    };
    /// Asks again only after a subscription was made or the root sheet changed; one that ended leaves an
    /// answer that is merely careful.
    Listening getListening() {
        if (mListening.subscriptionsMade == Loom::Object::getSubscriptionsMade() &&
            mListening.rootSheet == mRootSheet.get())
            return mListening.listening;
        return askWhoListens();
    }
    Listening askWhoListens();
    Loom::ObjectName generateKey();

    void performRootInTransition(Sheet* sheet);
    void performBackgroundInTransition(Sheet* sheet);
    void updateRootTransition(float timeStep);
    void updateBackgroundTransition(float timeStep);

    void listenToActiveGameState();
    void openEditor();
    void updateHoveredAndActiveShape(float timeStep);
    void tickShapes(float timeStep);
    void dropEndedTickers();

    void onKeyEvent(const Loom::ObjectName& event, const Loom::KeyEventArgs& args);
    void onKeyPressed(const Loom::KeyEventArgs& args);
    void onMouseEvent(const Loom::ObjectName& event, const Loom::EventArgs& args);
    void setHoveredShape(Shape* shape);
    void activateShape(Shape* shape);
    // These two tell the shape, but fire none of the manager's events.
    void dropHoveredShape();
    void dropActiveShape();
    void moveActivationTo(Shape* shape);

    Frame* createDetachedFrame(const Loom::ObjectName& name);
    void createBorderFrames();
    void showBorderFrames(bool visible);
    void createSoftwareCursor();
    void updateSoftwareCursor();

    SheetList mSheets;
    Loom::WeakRef<Sheet> mRootSheet;
    struct {
        std::uint64_t subscriptionsMade = ~std::uint64_t{0};
        const Sheet* rootSheet = nullptr;
        Listening listening;
    } mListening;
    Loom::WeakRef<Sheet> mNextRootSheet;
    Loom::WeakRef<Sheet> mBackgroundSheet;
    Loom::WeakRef<Sheet> mNextBackgroundSheet;
    SheetTransition mRootTransition;
    SheetTransition mBackgroundTransition;

    Loom::WeakRef<Shape> mHoveredShape;
    Loom::WeakRef<Shape> mActiveShape;
    unsigned mVisibilityMask = Shape::kAlwaysVisible;
    unsigned mActivationKey = KeyPrimaryButton;
    bool mCanConsumeInput = false;
    bool mRespectEnabledState = true;
    bool mTransformModeActive = false;

    Loom::FixedArray32<ShapeUpdateEntry, 1024> mTickingShapes;
    bool mTicking = false; // the entries are being walked, and must stay in their places

    Loom::WeakRef<Frame> mLeftBorder;
    Loom::WeakRef<Frame> mRightBorder;
    bool mBordersWanted = false; // even so, they show only while there are margins
    Loom::WeakRef<Frame> mSoftwareCursor;
    Loom::UVector2 mSoftwareCursorOffset;
    std::unique_ptr<DebugPanel> mDebugPanel;

    std::uint32_t mLastGeneratedKey = Loom::ObjectName::DEFAULT.getName(); // they count down
    /// The shape that create() is making, once made: null if a handler destroyed it.
    struct Creation {
        const Loom::WeakRef<Shape>* parent; // that takes it, for the child of a description
        Loom::WeakRef<Shape> shape;
    };
    Creation* mCreation = nullptr; // the innermost
    Loom::ConnectionPtr mStringTableConnection;
};

} // namespace Wicker::GUI
