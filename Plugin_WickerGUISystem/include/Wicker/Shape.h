#pragma once

#include "Loom/Object.h"
#include "Loom/Units.h"
#include "Wicker/Matrix2D.h"
#include "Wicker/ScriptedBehavior.h"
#include "Wicker/System.h"

#include <OgreColourValue.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace Wicker::GUI {

class Frame;
class ImageSet;
class MaterialData;
class ShapeDesc;
class Sheet;
class System;
struct Image;
struct Vertex;

/// The base of every GUI element: a node of the shape tree, with a transform, an alpha and input hooks.
///
/// The ShapeManager makes shapes and keeps them by name. A shape dies with its parent, unless it has an
/// outside owner. Any handler of a shape's events may destroy any shape: whoever calls something that fires
/// one holds a WeakRef across the call.
class Shape : public Loom::Object {
public:
    enum class eEnabledState : std::uint32_t {
        /// Neither the shape nor its children take the cursor. The root sheet's children do in any case.
        Disabled,
        /// Its children take the cursor; elsewhere it goes on to the shapes behind.
        PassThrough,
        Enabled,
    };
    static constexpr const char* kEnabledStateNames = "Disabled:PassThrough:Enabled";

    /// What a shape takes from its parent. Without the first two it takes them from its sheet.
    enum InheritFlags : unsigned {
        InheritNone = 0,
        InheritTransform = 1,
        InheritSize = 2,
        InheritAlpha = 4,
        InheritAll = 7,
    };
    static constexpr const char* kInheritFlagNames = "None:Transform:Size:Alpha";

    /// Why onUpdate is called.
    enum UpdateFlags : unsigned { UpdateHovered = 1, UpdateActive = 2 };

    /// Whether a search in tab order starts again at the other end.
    enum class TabWrap { No, Yes };
    enum class Search { Children, Deep };

    static constexpr unsigned kDefaultDepth = 100;
    static constexpr unsigned kAlwaysVisible = 0xFFFFFFFF;
    static constexpr int kNoTabIndex = -1;

    // The key and click events carry VirtualKeyEventArgs. The sender is always the shape.
    static const Loom::ObjectName EventEntered;
    static const Loom::ObjectName EventLeft;
    static const Loom::ObjectName EventPressed;
    static const Loom::ObjectName EventReleased;
    static const Loom::ObjectName EventClicked;
    static const Loom::ObjectName EventDoubleClicked;
    static const Loom::ObjectName EventTripleClicked;
    static const Loom::ObjectName EventQuadrupleClicked;
    static const Loom::ObjectName EventActivated;
    static const Loom::ObjectName EventDeactivated;
    static const Loom::ObjectName EventShown;
    static const Loom::ObjectName EventHidden;

    /// While set, descriptions are read and written without children. Set it with a Loom::ScopedValue.
    static inline bool IgnoreChildShapesInDesc = false;

    explicit Shape(const Loom::ObjectName& name = Loom::ObjectName::EMPTY);
    explicit Shape(const Loom::ObjectDesc& desc);
    ~Shape() override;

    // Name and type

    /// The manager's key follows. When another shape has the name, this one gets a numbered variant of it.
    void setName(const Loom::ObjectName& name) final;
    /// The name without its trailing digits, followed by the first number from 1 that makes it free.
    static Loom::ObjectName generateShapeName(const Loom::ObjectName& name);

    Loom::ObjectName getTypeName() const final { return _getTypeName(); }
    virtual Loom::ObjectName _getTypeName() const;

    Loom::PropertyList getPropertyList() const override;

    // Descriptions. Of one of another class, the part that fits is read or written.

    /// False when a handler destroyed the shape meanwhile; an override then returns at once.
    virtual bool initFromDescription(const Loom::ObjectDesc& desc);
    virtual void saveToDescription(Loom::ObjectDesc& desc) const;

    Loom::Ptr<Loom::ObjectDesc> createDesc() const final { return createDescriptionObject(); }
    void initFromObjectDesc(const Loom::ObjectDesc& desc) final { initFromDescription(desc); }
    void saveToObjectDesc(Loom::ObjectDesc& desc) const final { saveToDescription(desc); }

    // Tree

    /// Takes the child from its parent first. Throws when it is this shape or one of its ancestors.
    void addChild(Shape* child);
    void removeChild(Shape* child);
    /// The children are not destroyed, and the sheet is not told.
    void removeAllChildren();
    /// One with an outside owner is only removed.
    void destroyChildShape(Shape* child);

    Shape* getParentShape() const { return mParent; }
    /// Back to front, once the transforms are up to date.
    const std::vector<Shape*>& getChildShapeList() const { return mChildren; }
    unsigned getChildCount() const { return static_cast<unsigned>(mChildren.size()); }
    /// Null when out of range.
    Shape* getChildShape(unsigned index) const {
        return index < mChildren.size() ? mChildren[index] : nullptr;
    }
    bool hasChildShape(const Shape* child, unsigned* index = nullptr) const;

    /// The child with the next higher, or lower, tab index.
    Shape* getNextChildShape(int tabIndex, TabWrap wrap) const;
    Shape* getPreviousChildShape(int tabIndex, TabWrap wrap) const;

    /// The top of the tree, if that is a sheet.
    Sheet* getSheet();
    bool belongsToSheet(const Sheet* sheet) const;

    /// An internal shape is a part of its parent, which owns it: it is neither in the manager nor saved.
    void setInternal(bool internal) { mInternal = internal; }
    bool getInternal() const { return mInternal; }

    /// The end of its parent detaches such a shape instead of destroying it. See OwnedShape.
    void setHasOutsideOwner(bool hasOwner) { mHasOutsideOwner = hasOwner; }
    bool getHasOutsideOwner() const { return mHasOutsideOwner; }

    /// Among siblings, a larger depth lies further back.
    void setDepth(unsigned depth);
    unsigned getDepth() const { return mDepth; }
    void _markChildShapeDepthsDirty();
    void updateChildDepthSorting();
    /// Puts the child in front of its siblings of equal depth.
    void moveChildToFront(Shape* child);

    /// A negative index keeps the shape out of the tab chain.
    void setTabIndex(int index) { mTabIndex = index; }
    int getTabIndex() const { return mTabIndex; }

    // Transform

    /// Its relative parts refer to the rectangle's reference size.
    void setPosition(const Loom::UVector2& position);
    const Loom::UVector2& getPosition() const { return mPosition; }
    void move(const Loom::UVector2& delta) { setPosition(mPosition + delta); }

    void setScale(const Ogre::Vector2& scale);
    void setScale(float scale) { setScale(Ogre::Vector2(scale, scale)); }
    const Ogre::Vector2& getScale() const { return mScale; }
    /// The vector form adds, the float form multiplies.
    void scale(const Ogre::Vector2& delta) { setScale(mScale + delta); }
    void scale(float factor) { setScale(mScale * factor); }

    void setShear(const Ogre::Vector2& shear);
    const Ogre::Vector2& getShear() const { return mShear; }
    void shear(const Ogre::Vector2& delta) { setShear(mShear + delta); }
    void shear(float x, float y) { shear(Ogre::Vector2(x, y)); }

    void setRotation(const Ogre::Radian& rotation);
    const Ogre::Radian& getRotation() const { return mRotation; }
    void rotate(const Ogre::Radian& angle) { setRotation(mRotation + angle); }

    void resetTransform();

    void setInheritFlags(unsigned flags);
    unsigned getInheritFlags() const { return mInheritFlags; }
    void addInheritFlags(unsigned flags) { setInheritFlags(mInheritFlags | flags); }
    void removeInheritFlags(unsigned flags) { setInheritFlags(mInheritFlags & ~flags); }

    /// From the shape's own pixels to the screen's, brought up to date.
    const Matrix2D& getTransform();
    /// The same as of the last update, which is also what the next two go by.
    const Matrix2D& _getTransform() const { return mTransform; }
    /// Changes whenever the transform does, so that what was computed from it can be kept until then.
    std::uint32_t _getTransformVersion() const { return mTransformVersion; }
    Ogre::Vector2 getDerivedAbsolutePosition() const { return mTransform.getTranslation(); }
    /// `in` and `out` may be the same array.
    void transformPoints(std::span<const Ogre::Vector2> in, std::span<Ogre::Vector2> out) const;
    Ogre::Vector2 getDerivedScale() const;

    /// The shape and all below it need new reference sizes and transforms.
    void _markTransformDirty() {
        mTransformDirty = true;
        if (!mBranchDirty)
            markBranchDirty();
    }
    /// Brings the child order, reference sizes and transforms of this shape's whole tree up to date.
    void updateTransformIfDirty();
    /// The same, recomputing this shape in any case.
    void updateTransform();

    // Geometry

    virtual void setSize(const Loom::UVector2&) {}
    virtual const Loom::UVector2& getSize() const { return Loom::UVector2::UNIT_SCALE; }
    virtual const Loom::URect& getRectangle() const { return Loom::URect::UNIT_SCALE; }

    /// In screen pixels, as last drawn or placed anew.
    virtual Ogre::Vector2 getTransformedCenter() const = 0;
    virtual bool containsAbsolute(const Ogre::Vector2& point) const;
    bool contains(const Loom::UVector2& point) const;

    // Appearance

    /// Clamps to [0, 1].
    void setAlpha(float alpha);
    float getAlpha() const { return mAlpha; }
    /// Its own alpha times its parent's derived alpha, while it inherits that.
    float getDerivedAlpha() const {
        if (mDerivedAlphaEpoch != sAlphaEpoch) {
            mDerivedAlpha = mParent && getAlphaInherited() ? mAlpha * mParent->getDerivedAlpha() : mAlpha;
            mDerivedAlphaEpoch = sAlphaEpoch;
        }
        return mDerivedAlpha;
    }
    void setAlphaInherited(bool inherited);
    bool getAlphaInherited() const { return mInheritFlags & InheritAlpha; }

    void setBackgroundColor(const Ogre::ColourValue& colour);
    const Ogre::ColourValue& getBackgroundColor() const { return mBackgroundColor; }

    /// EMPTY, DEFAULT and a name that is neither a set's nor a texture's leave it without a set of its own.
    virtual void setImageSetName(const Loom::ObjectName& name);
    const Loom::ObjectName& getImageSetName() const;
    /// Its own set, or else the default one, which may be null too.
    ImageSet* getImageSet() const;
    ImageSet* _getImageSet() const;

    /// The override, or else the image set's.
    MaterialData* getMaterialData() const;
    void _setOverrideMaterialData(MaterialData* material) {
        if (material != mOverrideMaterialData) {
            mOverrideMaterialData = material;
            markGUIDirty();
        }
    }
    MaterialData* _getOverrideMaterialData() const { return mOverrideMaterialData; }

    // Visibility and enabled state

    virtual void setVisible(bool visible);
    bool getVisible() const { return mVisible; }
    /// The shape and all its ancestors are visible.
    bool _getVisible() const { return mVisible && (!mParent || mParent->_getVisible()); }
    /// The shape itself is visible under the mask.
    bool _getVisible(unsigned mask) const { return mVisible && (mVisibilityFlags & mask) != 0; }

    void setVisibilityFlags(unsigned flags);
    unsigned getVisibilityFlags() const { return mVisibilityFlags; }

    void setEnabledState(eEnabledState state) { mEnabledState = state; }
    eEnabledState getEnabledState() const { return mEnabledState; }
    /// Enabled while the manager does not respect enabled states.
    eEnabledState _getEnabledState() const;

    void setEnabledEvenIfNotVisible(bool enabled) { mEnabledEvenIfNotVisible = enabled; }
    bool getEnabledEvenIfNotVisible() const { return mEnabledEvenIfNotVisible; }
    virtual bool _getEnabledEvenIfNotVisible() const { return mEnabledEvenIfNotVisible; }

    void setMoveToFrontOnActivate(bool move) { mMoveToFrontOnActivate = move; }
    bool getMoveToFrontOnActivate() const { return mMoveToFrontOnActivate; }

    // Drawing: writing quads through System::addQuads

    /// Queues the shape and its children, unless it is hidden.
    void findVisibleShapes(float timeStep, unsigned visibilityMask);
    virtual void queueForRendering(float timeStep, unsigned visibilityMask) = 0;
    virtual void debugRender(float timeStep, unsigned visibilityMask) = 0;
    /// After the shape was moved: writes the new places of the vertices that it wrote in the last rebuild,
    /// if that gives what a rebuild would. False, the default, where it cannot tell.
    virtual bool _placeVerticesAnew(System& /*system*/) { return false; }
    /// The same for all children without children of their own, after they all moved with this shape.
    virtual bool _placeLeavesAnew(System& system);
    /// The frame itself when all that it draws of its own lies on its corner points, and its children are
    /// drawn as they are wherever they lie: then a move of it or below it changes only where vertices go.
    /// Null, the default, for a shape that draws in a way of its own, so a class that overrides
    /// queueForRendering answers this too.
    virtual Frame* _asFrameDrawnOnItsCorners() { return nullptr; }

    /// Off for a shape that queues its children itself.
    void setFindVisibleChildShapes(bool find) {
        if (find != mFindVisibleChildShapes) {
            mFindVisibleChildShapes = find;
            markGUIDirty();
        }
    }
    bool getFindVisibleChildShapes() const { return mFindVisibleChildShapes; }

    /// Called for a ticking shape once its interval, which it may change, has passed. False ends the ticking.
    virtual bool tick(float /*elapsed*/, float& /*interval*/) { return false; }

    // Input, as the manager routes it. A script that takes it keeps it from the named event and the hook.

    void onCursorEntered();
    void onCursorLeft();
    void onActivated();
    void onDeactivated();
    virtual void onPressed(unsigned virtualKey);
    virtual void onReleased(unsigned virtualKey);
    virtual void onClicked(unsigned virtualKey);
    virtual void onDoubleClicked(unsigned virtualKey);
    virtual void onTripleClicked(unsigned virtualKey);
    virtual void onQuadrupleClicked(unsigned virtualKey);
    virtual void onDragged(const Ogre::Vector2& delta);
    virtual void injectChar(unsigned character);

    /// Called every frame while the shape is hovered or active. Here: finds the child under the cursor.
    virtual void onUpdate(unsigned updateFlags, float timeStep, const Ogre::Vector2& cursor);
    /// As the last onUpdate found it; the shape itself when there is none.
    virtual Shape* getChildShapeCursorIsOver(Search search);
    /// The front-most Enabled shape below this one at a point of the screen; null when there is none.
    Shape* findDescendantAt(const Ogre::Vector2& point);

    /// Without arguments, the shape is the sender.
    bool fireEvent(const Loom::ObjectName& event, const Loom::EventArgs* args = nullptr);

    // Scripts

    /// A shape makes its own with its first handler; a component shares one with its frame.
    void setScriptedBehavior(Loom::Ptr<ScriptedBehavior> behavior) { mBehavior = std::move(behavior); }
    ScriptedBehavior* getScriptedBehavior() const { return mBehavior.get(); }
    bool hasScriptedBehavior() const { return mBehavior != nullptr; }

    void setEventHandler(ScriptedBehavior::eEventType type, const Loom::ObjectName& name);
    const Loom::ObjectName& getEventHandler(ScriptedBehavior::eEventType type) const;

    void setCursorEnteredEventHandler(const Loom::ObjectName& name);
    const Loom::ObjectName& getCursorEnteredEventHandler() const;
    void setCursorLeftEventHandler(const Loom::ObjectName& name);
    const Loom::ObjectName& getCursorLeftEventHandler() const;
    void setActivatedEventHandler(const Loom::ObjectName& name);
    const Loom::ObjectName& getActivatedEventHandler() const;
    void setDeactivatedEventHandler(const Loom::ObjectName& name);
    const Loom::ObjectName& getDeactivatedEventHandler() const;
    void setKeyPressedEventHandler(const Loom::ObjectName& name);
    const Loom::ObjectName& getKeyPressedEventHandler() const;
    void setKeyReleasedEventHandler(const Loom::ObjectName& name);
    const Loom::ObjectName& getKeyReleasedEventHandler() const;
    void setKeyClickedEventHandler(const Loom::ObjectName& name);
    const Loom::ObjectName& getKeyClickedEventHandler() const;
    void setKeyDoubleClickedEventHandler(const Loom::ObjectName& name);
    const Loom::ObjectName& getKeyDoubleClickedEventHandler() const;

    // Texts

    /// The id's own text when there is no such table.
    static std::string getLocalizedString(const Loom::ObjectName& id, const Loom::ObjectName& tableName);
    /// Lets the shape and all below it look their texts up again.
    void onStringTableInitialized();

protected:
    /// Whether a value held differs from another in any bit: so a 0 is not taken for a -0, which is saved
    /// as such, nor a value for a NaN.
    template <class T>
    static bool holdsOtherBits(const T& value, const T& other) {
        return std::memcmp(&value, &other, sizeof(T)) != 0;
    }

    /// For each of a quad's six vertices, the point that it lies on: those of the image's top left,
    /// top right, bottom left, bottom left, top right and bottom right corner.
    using QuadIndices = std::array<int, 6>;

    /// Writes six vertices and returns the place after them. Without an image they span the whole texture.
    /// Defined in core/ShapeQuads.h.
    static inline Vertex* writeQuadToBuffer(Vertex* vertices, const Ogre::Vector2* points, const Image* image,
                                            std::uint32_t colour, const QuadIndices& indices,
                                            const Ogre::Vector2& uvOffset = {0, 0});
    /// Writes only the places, as writeQuadToBuffer does. Also defined in core/ShapeQuads.h.
    static inline void writeQuadPlaces(Vertex* vertices, const Ogre::Vector2* points,
                                       const QuadIndices& indices);

    /// As a vertex colour. Each channel is clamped.
    static std::uint32_t packColour(const Ogre::ColourValue& colour);

    /// Queues the children alone, back to front.
    void findVisibleChildShapes(float timeStep, unsigned visibilityMask);

    /// The background colour, faded by the derived alpha.
    Ogre::ColourValue getDerivedBackgroundColor() const {
        Ogre::ColourValue colour = mBackgroundColor;
        colour.a *= getDerivedAlpha();
        return colour;
    }

    /// The outline in screen pixels, as last drawn or placed anew.
    virtual std::span<const Ogre::Vector2> getShapeCornerPoints() const = 0;
    /// Takes the size that the parent offers, and returns the one that this shape offers its children.
    virtual Ogre::Vector2 updateRectangleBase(const Ogre::Vector2& parentSize) { return parentSize; }

    virtual Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const;
    virtual Sheet* asSheet() { return nullptr; }

    /// What initFromDescription does, for a class that has already cast the description: desc is null when
    /// it is no ShapeDesc.
    bool initFromShapeDesc(const Loom::ObjectDesc& objectDesc, const ShapeDesc* desc);

    /// Makes a part of this shape.
    template <class Part>
    Part* addInternalChild(const Loom::ObjectName& name) {
        Part* part = new Part(name);
        part->setInternal(true);
        addChild(part);
        return part;
    }

    Shape* getChildUnderCursor() const { return mChildUnderCursor; }
    /// Some shapes look different where the cursor is.
    void setChildUnderCursor(Shape* child) {
        if (child != mChildUnderCursor) {
            mChildUnderCursor = child;
            markGUIDirty();
        }
    }

    bool executeScriptedEventHandler(ScriptedBehavior::eEventType type, const Loom::EventArgs& args);
    void _notifySheetChanged();
    static void markGUIDirty() {
        if (System* system = System::getInstancePtr())
            system->_markGUIDirty();
    }

    virtual void _onStringTableInitialized() {}
    virtual void _onCursorEntered() {}
    virtual void _onCursorLeft() {}
    virtual void _onActivated() {}
    virtual void _onDeactivated() {}
    virtual void _onPressed(unsigned /*virtualKey*/) {}
    virtual void _onReleased(unsigned /*virtualKey*/) {}
    virtual void _onClicked(unsigned /*virtualKey*/) {}
    virtual void _onDoubleClicked(unsigned /*virtualKey*/) {}
    virtual void _onTripleClicked(unsigned /*virtualKey*/) {}
    virtual void _onQuadrupleClicked(unsigned /*virtualKey*/) {}
    virtual void _onDragged(const Ogre::Vector2& /*delta*/) {}

private:
    void setParentShape(Shape* parent);
    void detachChild(Shape* child);
    void destroyChildren();
    Shape& getTop();

    void markBranchDirty();
    /// Any change of an alpha, of whether one is inherited or of a parent makes every derived alpha stale.
    static void markDerivedAlphasStale() { ++sAlphaEpoch; }
    /// What an update of a branch does to each shape of it, beyond what the shape itself needs.
    enum class Update {
        Nothing,
        /// The transform follows that of the parent.
        Compose,
        /// The layout is resolved against the size that the parent offers, then composed.
        Resolve,
        /// So also for all below.
        ResolveAll,
    };
    void updateBranch(const Ogre::Vector2& parentSize, Update update);
    void resolveLocalTransform();
    void composeTransform();

    bool initChildrenFromDescription(const ShapeDesc& desc);
    void discardStrayChildren(const ShapeDesc& desc);
    void initChild(ShapeDesc& desc, Shape* existing, const Loom::WeakRef<Shape>& self);
    bool isUnnamed() const;

    /// Script, then event. True when the hook is still to be called.
    bool announce(ScriptedBehavior::eEventType script, const Loom::ObjectName& event,
                  const Loom::EventArgs& args);

    // What drawing reads comes first, to lie close together.
    Shape* mParent = nullptr;
    std::vector<Shape*> mChildren;
    Matrix2D mTransform = Matrix2D::IDENTITY;
    std::uint32_t mTransformVersion = 0; // counts the changes of mTransform
    float mAlpha = 1;
    unsigned mInheritFlags = InheritAll;
    // The derived alpha as of the epoch, which counts the changes that can alter it.
    static inline std::uint64_t sAlphaEpoch = 1;
    mutable std::uint64_t mDerivedAlphaEpoch = 0;
    mutable float mDerivedAlpha = 1;
    unsigned mVisibilityFlags = kAlwaysVisible;
    bool mVisible = true;
    bool mFindVisibleChildShapes = true;

    bool mTransformDirty = true; // a new shape has yet to resolve its layout
    bool mBranchDirty = false; // here or below, something needs an update; if set, it is on all ancestors too
    bool mChildDepthsDirty = false;
    bool mEnabledEvenIfNotVisible = false;
    bool mMoveToFrontOnActivate = true;
    bool mInternal = false;
    bool mHasOutsideOwner = false;

    Loom::UVector2 mPosition;
    Ogre::Vector2 mScale{1, 1};
    Ogre::Vector2 mShear{0, 0};
    Ogre::Radian mRotation{0};
    // The layout as last resolved: what the base transform is multiplied with, and the size offered to the
    // children.
    Matrix2D mLocalTransform = Matrix2D::IDENTITY;
    bool mLocalIsTranslation = true;
    Ogre::Vector2 mOfferedSize{0, 0};

    unsigned mDepth = kDefaultDepth;
    int mTabIndex = 0;
    eEnabledState mEnabledState = eEnabledState::Enabled;
    Ogre::ColourValue mBackgroundColor{1, 1, 1, 1};
    Loom::WeakRef<ImageSet> mImageSet;
    MaterialData* mOverrideMaterialData = nullptr;
    Loom::WeakRef<Shape> mChildUnderCursor; // it may lie several levels down
    Loom::Ptr<ScriptedBehavior> mBehavior;
};

} // namespace Wicker::GUI
