// The manager's life, and the making, naming and destroying of shapes.

#include "Wicker/ShapeManager.h"

#include "Loom/Application.h"
#include "Loom/GameStateManager.h"
#include "Loom/Logging.h"
#include "Loom/ScopedValue.h"
#include "Loom/StringUtil.h"
#include "Wicker/DebugPanel.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/SheetDesc.h"

#include <algorithm>

namespace Wicker::GUI {
namespace {

constexpr unsigned kWindowParentDepth = 20;
/// For a root sheet whose origin is not at its centre, as the panel's layout expects.
constexpr Loom::UVector2 kDebugPanelPosition = Loom::UVector2::relative(0.2f, 0.8f);

/// An error in making the shape of a layout's element, with the element's line.
class ElementError : public Loom::Exception {
public:
    // Its own type lets the handlers further out see that the line is known already, and leave it
    // as it is.
    ElementError(const std::string& description, const std::string& source, int line)
        : Loom::Exception(description, source), mLine(line) {}

    int getLine() const { return mLine; }

private:
    int mLine;
};

/// One that came from XML names its line.
[[noreturn]] void failAt(const ShapeDesc& desc, const std::string& description,
                         const std::string& source = {}) {
    if (desc.sourceLine > 0)
        throw ElementError(description, source, desc.sourceLine);
    throw Loom::Exception(description, source);
}

// Searches depth first and does not test the description it starts from.
const ShapeDesc* findDescendantNamed(const ShapeDesc& desc, const Loom::ObjectName& name) {
    for (const Loom::Ptr<ShapeDesc>& child : desc.children) {
        if (child->name == name)
            return child.get();
        if (const ShapeDesc* found = findDescendantNamed(*child, name))
            return found;
    }
    return nullptr;
}

void requireNoDescendantNamed(const ShapeDesc& desc, const Loom::ObjectName& ancestor) {
    // Unnamed descriptions get keys of their own later, so two empty names do not clash.
    if (!ancestor.isValid())
        return;
    if (const ShapeDesc* found = findDescendantNamed(desc, ancestor))
        failAt(*found, "A child bears the name of its ancestor '" + ancestor.toString() + "'");
}

// Throws for the first clash found, taking each description in turn as the ancestor.
void requireNoAncestorName(const ShapeDesc& desc) {
    requireNoDescendantNamed(desc, desc.name);
    for (const Loom::Ptr<ShapeDesc>& child : desc.children)
        requireNoAncestorName(*child);
}

/// The names above a description, nearest first.
struct Ancestors {
    Loom::ObjectName name;
    const Ancestors* above;
};

// Follows the chain of names upwards, then goes down with this name added. The links live on the
// stack of the calls, so no link may be kept beyond the walk.
bool bearsAncestorName(const ShapeDesc& desc, const Ancestors& ancestors) {
    for (const Ancestors* ancestor = &ancestors; ancestor; ancestor = ancestor->above) {
        if (ancestor->name.isValid() && ancestor->name == desc.name)
            return true;
    }
    const Ancestors withThis{desc.name, &ancestors};
    return std::ranges::any_of(desc.children, [&](const Loom::Ptr<ShapeDesc>& child) {
        return bearsAncestorName(*child, withThis);
    });
}

/// Whether a description below this one has the name of an ancestor, or of the shape that it joins first.
/// One walk over the tree, where the checks that say which one it is take one for each name.
bool hasDescendantWithAncestorName(const ShapeDesc& desc, const Loom::ObjectName& firstParent) {
    // The first parent counts as an ancestor: with a root sheet "sheet", a child "sheet" inside a
    // new "window" is found. The window's own name is not tested here, as a clash of that is
    // settled by onCollision().
    const Ancestors parent{firstParent, nullptr};
    const Ancestors withThis{desc.name, &parent};
    return std::ranges::any_of(desc.children, [&](const Loom::Ptr<ShapeDesc>& child) {
        return bearsAncestorName(*child, withThis);
    });
}

Loom::ObjectName resolveCollision(const Loom::ObjectName& name) {
    const Loom::ObjectName freeName = Shape::generateShapeName(name);
    Loom::logNotice("Wicker::GUI::ShapeManager::onCollision",
                    "Altering shape name because of name collision: '" + name.toString() + "' -> '" +
                        freeName.toString() + "'");
    return freeName;
}

// "slot1" and "slot7" are alike by this measure, "slot1" and "button1" are not.
bool differOnlyInNumber(const Loom::ObjectName& name, const Loom::ObjectName& other) {
    using Loom::StringUtil::removeTrailingDigits;
    return removeTrailingDigits(name.toString()) == removeTrailingDigits(other.toString());
}

} // namespace

const Loom::ObjectName ShapeManager::EventRootSheetChanged = "EventRootSheetChanged";
const Loom::ObjectName ShapeManager::EventBackgroundSheetChanged = "EventBackgroundSheetChanged";
const Loom::ObjectName ShapeManager::EventShapeCursorIsOverChanged = "EventShapeCursorIsOverChanged";
const Loom::ObjectName ShapeManager::EventActiveShapeChanged = "EventActiveShapeChanged";
const Loom::ObjectName ShapeManager::EventShapeCreated = "EventShapeCreated";
const Loom::ObjectName ShapeManager::EventShapeDestroyed = "EventShapeDestroyed";

ShapeManager::ShapeManager() {
    // The factories must be there before the first create(), and the sheet before the frame, which
    // becomes a child of the root sheet only if there is one.
    registerShapeFactories();
    create("sheet", SheetDesc::TypeName);
    if (Sheet::DefaultPivotAlignment == eAlignment::Center)
        createWindowParent();
    mStringTableConnection = Loom::Application::getInstance().subscribe(
        Loom::Application::EventStringTableInitialized, this, &ShapeManager::onStringTableInitialized);
    configureDefaultKeyMapping();
    createDebugPanel();
}

ShapeManager::~ShapeManager() {
    // Input stops before any shape goes, so none arrives for a shape that is being destroyed. The
    // state manager may have ended earlier, hence the pointer.
    if (Loom::GameStateManager* states = Loom::GameStateManager::getInstancePtr())
        states->removeGUIInputListener(this);
    // The panel goes while the shapes still exist, then the root sheet, then whatever is left,
    // such as other sheets and shapes without a parent.
    mDebugPanel.reset();
    if (mRootSheet)
        destroyShape(*mRootSheet);
    destroyAll();
    removeAllObjectFactories();
}

/// The engine's windows measure from the top left corner, but the root sheet's origin is at its centre.
void ShapeManager::createWindowParent() {
    Frame* frame = createAs<Frame>("gui_window_parent", FrameDesc::TypeName);
    // From the centre, half the size to the left and half upwards is the top left corner.
    frame->setPosition(Loom::UVector2::relative(-0.5f, -0.5f));
    frame->setBackgroundEnabled(false);
    frame->setBackgroundImageEnabled(false);
    // The frame only shifts the origin: the cursor reaches the windows inside it and whatever lies
    // behind it.
    frame->setEnabledState(Shape::eEnabledState::PassThrough);
    frame->setDepth(kWindowParentDepth);
}

void ShapeManager::createDebugPanel() {
    mDebugPanel = std::make_unique<DebugPanel>();
    mDebugPanel->setVisible(false);
    if (Sheet::DefaultPivotAlignment != eAlignment::Center)
        mDebugPanel->getWidget()->setPosition(kDebugPanelPosition);
}

Shape* ShapeManager::create(ShapeDesc& desc) {
    return createShape(desc, nullptr);
}

Shape* ShapeManager::_createChild(ShapeDesc& desc, const Loom::WeakRef<Shape>& parent) {
    return createShape(desc, &parent);
}

// Makes the shape through ObjectManager::create(), which calls back onObjectCreated(). The
// mCreation record carries the wanted parent there and the shape back. Errors leave with the line
// of the innermost element that has one.
Shape* ShapeManager::createShape(ShapeDesc& desc, const Loom::WeakRef<Shape>* parent) {
    const Loom::ObjectName firstParent = mRootSheet ? mRootSheet->getName() : Loom::ObjectName::EMPTY;
    // The single walk settles the usual case. Only when it finds a clash do the slower checks run,
    // to throw an error that names the description at fault.
    if (!Shape::IgnoreChildShapesInDesc && hasDescendantWithAncestorName(desc, firstParent)) {
        requireNoAncestorName(desc);
        if (mRootSheet) // a new shape's first parent
            requireNoDescendantNamed(desc, mRootSheet->getName());
    }

    const Loom::ScopedValue at(ImageSetManager::getInstance().origin.line, desc.sourceLine);
    // An unnamed description bears a generated key only while its shape is made. Afterwards its
    // name is empty again, so the same description can make another shape with another key.
    std::optional<Loom::ScopedValue<Loom::ObjectName>> key;
    if (!desc.name.isValid())
        key.emplace(desc.name, generateKey());
    Creation creation{parent, {}};
    // Children are created while their parent's creation is still under way. Each level puts its
    // own record here and restores the outer one at the end, also when an exception passes.
    const Loom::ScopedValue current(mCreation, &creation);
    try {
        ObjectManager::create(desc);
    } catch (const ElementError&) {
        throw; // from a child's element
    } catch (const Loom::Exception& error) {
        // Without a line there is nothing to add, and a bare throw keeps the exception's own type.
        if (desc.sourceLine <= 0)
            throw;
        failAt(desc, error.what(), error.getSource());
    }
    return creation.shape;
}

// Errors in making the shapes get the file in front and the line if it is known, as in
// "menu.layout:12: ...". Reading the file happens outside the try block, so its errors pass
// through unchanged.
Shape* ShapeManager::loadLayout(const std::string& fileName) {
    const Loom::Ptr<ShapeDesc> desc = ShapeDesc::createFromLayoutFile(fileName);
    const Loom::ScopedValue at(ImageSetManager::getInstance().origin, {fileName, 0});
    try {
        return create(*desc);
    } catch (const ElementError& error) {
        throw Loom::Exception(fileName + ":" + std::to_string(error.getLine()) + ": " + error.what(),
                              error.getSource());
    } catch (const Loom::Exception& error) {
        throw Loom::Exception(fileName + ": " + error.what(), error.getSource());
    }
}

// Renames the newcomer and leaves the existing shape alone: if "button3" is taken, the new one
// becomes "button1" or the next free number. The description keeps that name.
ShapeManager::eNameCollisionAction ShapeManager::onCollision(ShapeDesc& desc, Shape*) {
    desc.name = resolveCollision(desc.name);
    return eNameCollisionAction::CreateAnyway;
}

void ShapeManager::onObjectCreated(Shape* shape) {
    // Stands in when an object is created without going through createShape(); with no parent
    // given, the shape goes to the root sheet.
    Creation unexpected{nullptr, {}};
    Creation& creation = mCreation ? *mCreation : unexpected;
    creation.shape = shape;
    Shape* parent = creation.parent ? creation.parent->get() : nullptr;
    if (shape->getTypeName() == SheetDesc::TypeName)
        addSheet(static_cast<Sheet*>(shape));
    else if (parent && !getListening().toStopOnRootSheet)
        parent->addChild(shape); // as it would be after the root sheet, which nobody hears it leave
    else if (mRootSheet)
        mRootSheet->addChild(shape);

    // Without a subscription, there is nobody to give the event's arguments to.
    if (creation.shape && getListening().toCreation)
        fireShapeEvent(EventShapeCreated, shape);
}

ShapeManager::Listening ShapeManager::askWhoListens() {
    // The root sheet would hear the shape come and go, and a handler of EventShapeCreated would find it
    // there.
    const bool toCreation = hasSubscription(EventShapeCreated);
    const bool toStop =
        toCreation || (mRootSheet && mRootSheet->hasSubscription(Sheet::EventSheetStateChanged));
    // The answer is stored with the number of subscriptions made and the root sheet it was asked
    // for, as either can change it.
    mListening = {Loom::Object::getSubscriptionsMade(), mRootSheet.get(), {toCreation, toStop}};
    return mListening.listening;
}

void ShapeManager::onObjectDestroyed(Shape* shape) {
    // Its end is under way: whatever the handlers below destroy, it must not be deleted a second time.
    shape->setHasOutsideOwner(true);

    // Everything that points to the shape lets go of it before EventShapeDestroyed is fired, so
    // handlers of that event no longer meet it as the hovered or active shape.
    removeTickingShape(shape);
    if (shape == mHoveredShape)
        setHoveredShape(nullptr);
    if (shape == mActiveShape) {
        // Dropped before the event, so that a handler asking for the active shape does not get
        // this one.
        dropActiveShape();
        fireShapeEvent(EventActiveShapeChanged, nullptr);
    }
    if (shape->getTypeName() == SheetDesc::TypeName)
        removeSheet(static_cast<Sheet*>(shape));
    fireShapeEvent(EventShapeDestroyed, shape);
}

void ShapeManager::add(const Loom::ObjectName& name, Shape* shape) {
    // A shape that is added again gives up its old key first; otherwise its own name would count
    // as taken.
    if (holds(*shape))
        remove(shape->getName());
    // A key is not taken from another shape: that one could no longer be found or destroyed.
    Loom::ObjectName key = name.isValid() ? name : generateKey();
    if (has(key))
        key = resolveCollision(key);

    const Loom::WeakRef added(shape);
    // The name must equal the key, since holds() looks the shape up by its name. The shape is in
    // no map at this point, so setName() stores the name without renaming anything.
    shape->setName(key);
    if (added)
        ObjectManager::add(key, shape);
}

bool ShapeManager::destroyShape(Shape& shape, Loom::Force force) {
    // The key is copied because getName() belongs to the shape, which is gone before destroy()
    // returns.
    return holds(shape) && destroy(Loom::ObjectName(shape.getName()), force);
}

// A shape that is not managed may bear the name of one that is, so finding the name is not enough.
bool ShapeManager::holds(const Shape& shape) const {
    const auto found = getObjectMap().find(shape.getName());
    return found != getObjectMap().end() && found->second == &shape;
}

// Counts down and skips ids in use. Every generated key is therefore at or above
// mLastGeneratedKey, which isUnnamed() relies on.
Loom::ObjectName ShapeManager::generateKey() {
    do
        --mLastGeneratedKey;
    while (has(Loom::ObjectName(mLastGeneratedKey)));
    return Loom::ObjectName(mLastGeneratedKey);
}

bool ShapeManager::isUnnamed(const Shape& shape) const {
    // Both tests are needed: the id of a real name can also lie in the upper range, but its text
    // is known, while a generated key has only its number to show.
    return shape.getName().getName() >= mLastGeneratedKey && shape.getNameAsString().starts_with("0x");
}

// An empty name becomes a generated key and a free name is taken as it is. For a taken one it
// depends on the base: "ok" asking for "slot7" gets the first free "slot" number, but "slot1"
// asking for it keeps its name, since another number would be no closer to the wish.
void ShapeManager::_renameShape(Shape& shape, const Loom::ObjectName& name) {
    if (!name.isValid())
        rename(shape.getName(), generateKey());
    else if (!has(name))
        rename(shape.getName(), name);
    else if (!differOnlyInNumber(shape.getName(), name))
        rename(shape.getName(), resolveCollision(name));
}

// An unknown name counts as not visible.
bool ShapeManager::isShapeVisible(const Loom::ObjectName& name) const {
    const Shape* shape = getByName(name);
    return shape && shape->getVisible();
}

// Climbs to the ancestor directly below the root sheet, or to one without a parent, and moves
// that. The order inside the window stays as it was.
void ShapeManager::moveToFrontRequest(Shape* shape) {
    while (shape->getParentShape() && shape->getParentShape() != mRootSheet)
        shape = shape->getParentShape();
    if (mRootSheet)
        mRootSheet->moveChildToFront(shape);
}

bool ShapeManager::fireEvent(const Loom::ObjectName& event, const Loom::EventArgs* args) {
    return args ? fire(event, *args) : fire(event);
}

void ShapeManager::fireShapeEvent(const Loom::ObjectName& event, Shape* shape) {
    fire(event, Loom::ObjectEventArgs(this, shape));
}

bool ShapeManager::onStringTableInitialized(const Loom::EventArgs&) {
    // Only the root sheet's tree is told, each shape passing the call on to its children.
    if (mRootSheet)
        mRootSheet->onStringTableInitialized();
    return false;
}

} // namespace Wicker::GUI
