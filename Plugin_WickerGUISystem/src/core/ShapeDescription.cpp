// From a description to a shape, and back.

#include "Wicker/Shape.h"

#include "Wicker/ShapeManager.h"

#include <algorithm>

namespace Wicker::GUI {
namespace {

using ShapeRefs = std::vector<Loom::WeakRef<Shape>>;

template <class Visit>
void forEachEventType(Visit visit) {
    for (unsigned type = ScriptedBehavior::CursorEntered; type < ScriptedBehavior::EventTypeCount; ++type)
        visit(static_cast<ScriptedBehavior::eEventType>(type));
}

// Skips references that have expired since the list was made. An empty name matches nothing, so
// unnamed shapes are not mistaken for one another.
Shape* findByName(const ShapeRefs& shapes, const Loom::ObjectName& name) {
    const auto found =
        std::ranges::find_if(shapes, [&](Shape* shape) { return shape && shape->getName() == name; });
    return name.isValid() && found != shapes.end() ? found->get() : nullptr;
}

} // namespace

Loom::Ptr<Loom::ObjectDesc> Shape::createDescriptionObject() const {
    return Loom::makePtr<ShapeDesc>();
}

// Returns whether the shape still exists. From a description of another kind only the name is
// taken.
bool Shape::initFromDescription(const Loom::ObjectDesc& objectDesc) {
    return initFromShapeDesc(objectDesc, dynamic_cast<const ShapeDesc*>(&objectDesc));
}

bool Shape::initFromShapeDesc(const Loom::ObjectDesc& objectDesc, const ShapeDesc* desc) {
    // Setting the name, showing the shape and filling its children can all run handlers that
    // destroy it. After each of these the reference is asked before another member is used.
    const Loom::WeakRef self(this);
    if (objectDesc.name.isValid())
        setName(objectDesc.name);
    if (!self || !desc)
        return self != nullptr;

    setAlpha(desc->alpha);
    setInheritFlags(desc->inheritFlags);
    setBackgroundColor(desc->backgroundColor);
    setPosition(desc->position);
    setScale(desc->scale);
    setShear(desc->shear);
    setRotation(desc->rotation);
    setMoveToFrontOnActivate(desc->moveToFrontOnActivate);
    setEnabledState(desc->enabledState);
    setVisibilityFlags(desc->visibilityFlags);
    // Last of this group because it fires EventShown or EventHidden when the value changes, by
    // which time the values above are in place.
    setVisible(desc->visible);
    if (!self)
        return false;

    setTabIndex(desc->tabIndex);
    setDepth(desc->depth);
    setImageSetName(desc->imageSetName);
    // Most shapes have no scripts: then there is nothing to make and nothing to clear.
    std::uint32_t anyHandler = 0;
    forEachEventType([&](auto type) { anyHandler |= desc->handlers[type].getName(); });
    // With no handlers in the description, an existing behavior still has to be visited: the empty
    // names clear what an earlier description set.
    if (anyHandler != 0 || hasScriptedBehavior())
        forEachEventType([&](auto type) { setEventHandler(type, desc->handlers[type]); });
    return IgnoreChildShapesInDesc || initChildrenFromDescription(*desc);
}

// Matches the children to the description: strays go first, then each listed child is reused if
// one of its name exists, or else made. Returns false once this shape is destroyed.
bool Shape::initChildrenFromDescription(const ShapeDesc& desc) {
    if (mChildren.empty() && desc.children.empty()) // most shapes of a layout
        return true;
    const Loom::WeakRef self(this);
    discardStrayChildren(desc);
    if (!self)
        return false;

    const ShapeManager& manager = ShapeManager::getInstance();
    // The manager cannot find these by name, so they are collected here. The references are weak
    // because initializing one child may destroy another.
    ShapeRefs unmanagedChildren;
    std::ranges::copy_if(mChildren, std::back_inserter(unmanagedChildren),
                         [&](const Shape* child) { return !manager.holds(*child); });

    if (mChildren.empty()) // rather than growing one child at a time
        mChildren.reserve(desc.children.size());
    for (const Loom::Ptr<ShapeDesc>& childDesc : desc.children) {
        // An unmanaged child of this shape comes before a managed shape of the same name, which
        // may at present belong to another parent.
        Shape* ownChild = findByName(unmanagedChildren, childDesc->name);
        initChild(*childDesc, ownChild ? ownChild : manager.getByName(childDesc->name), self);
        if (!self)
            return false;
    }
    return true;
}

/// No description can name an unnamed child, so it would be made a second time.
void Shape::discardStrayChildren(const ShapeDesc& desc) {
    ShapeManager& manager = ShapeManager::getInstance();
    const auto isListed = [&](const Shape& child) {
        return child.getName().isValid() &&
               std::ranges::count(desc.children, child.getName(), &ShapeDesc::name) > 0;
    };

    const Loom::WeakRef self(this);
    // Walks a copy, as both destroying and removing a child change mChildren, and a handler may
    // destroy further ones meanwhile.
    for (Shape* child : ShapeRefs(mChildren.begin(), mChildren.end())) {
        if (!self || !child || child->mInternal)
            continue;
        // Unnamed children are destroyed, while unmanaged ones that the description does not list
        // are only detached. A named child that the manager holds stays, listed or not.
        if (child->isUnnamed())
            manager.destroyShape(*child);
        else if (!manager.holds(*child) && !isListed(*child))
            removeChild(child);
    }
}

void Shape::initChild(ShapeDesc& desc, Shape* existing, const Loom::WeakRef<Shape>& self) {
    if (!existing) {
        // Unless a handler destroyed it, it is mostly this shape's child already.
        Shape* created = ShapeManager::getInstance()._createChild(desc, self);
        // The new shape may sit under the root sheet instead, since onObjectCreated() puts it
        // there first when somebody listens.
        if (self && created && created->mParent != this)
            addChild(created);
        return;
    }

    const Loom::WeakRef child(existing);
    if (self && existing->mParent != this)
        addChild(existing);
    // Moving the shape to its new parent can run handlers, so it is asked for again before it is
    // filled.
    if (child)
        child->initFromDescription(desc);
}

// A shape with an outside owner never counts as unnamed, so discardStrayChildren() does not
// destroy it.
bool Shape::isUnnamed() const {
    return !mHasOutsideOwner && ShapeManager::getInstance().isUnnamed(*this);
}

void Shape::saveToDescription(Loom::ObjectDesc& objectDesc) const {
    // A generated key means nothing in another session, so it is saved as empty and a new one is
    // made on loading.
    objectDesc.name = isUnnamed() ? Loom::ObjectName::EMPTY : getName();
    auto* desc = dynamic_cast<ShapeDesc*>(&objectDesc);
    if (!desc)
        return;

    desc->alpha = mAlpha;
    desc->inheritFlags = mInheritFlags;
    desc->backgroundColor = mBackgroundColor;
    desc->position = mPosition;
    desc->scale = mScale;
    desc->shear = mShear;
    desc->rotation = mRotation;
    desc->moveToFrontOnActivate = mMoveToFrontOnActivate;
    desc->enabledState = mEnabledState;
    desc->visibilityFlags = mVisibilityFlags;
    desc->visible = mVisible;
    desc->tabIndex = mTabIndex;
    desc->depth = mDepth;
    desc->imageSetName = getImageSetName();
    forEachEventType([&](auto type) { desc->handlers[type] = getEventHandler(type); });

    if (IgnoreChildShapesInDesc)
        return;
    for (const Shape* child : mChildren) {
        // Children are appended, so the description should start without any. The static cast
        // needs createDescriptionObject() of every derived shape to return a ShapeDesc or a class
        // derived from it.
        if (!child->mInternal)
            desc->children.push_back(std::static_pointer_cast<ShapeDesc>(child->getObjectDesc()));
    }
}

} // namespace Wicker::GUI
