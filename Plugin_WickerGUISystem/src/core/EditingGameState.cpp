/*
 * Turns key presses and mouse movement into changes of the shape under the cursor while this state
 * is active. A key picks a mode or a unit, and transform() then applies mouse movement, or a nudge
 * by an arrow key, in that mode. Before the first change to a shape its values are stored, and
 * onDeactivate puts them back unless another state was pushed on top. Over a covered state, a line
 * of text at the window's top left is rewritten in each update with the target's values, in a form
 * that can be copied into files. What the line calls changed is told from the same stored values.
 */
#include "Wicker/EditingGameState.h"

#include "Loom/GameStateManager.h"
#include "Loom/InputSystem.h"
#include "Loom/TextForm.h"
#include "Wicker/HiddenObjectGameState.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/Sheet.h"
#include "Wicker/TextFrame.h"
#include "Wicker/TextFrameDesc.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ranges>
#include <utility>

namespace Wicker::GUI {
namespace {

using Loom::KeyCode;

/// The virtual keys 1 to 6 are the transform modes.
enum EditorKey : unsigned { ToggleSpace = 7, Transform, NudgeUp, NudgeDown, NudgeLeft, NudgeRight, Leave };

// configureKeyMappings counts the modes up from None along this array, so the order has to follow
// eTransformMode: Q is None, W the mode after it, and so on.
constexpr KeyCode kModeKeys[] = {KeyCode::Q, KeyCode::W, KeyCode::E, KeyCode::R, KeyCode::T, KeyCode::Z};

// x and y are the movement in pixels that one press hands to transform(), with y growing
// downwards.
constexpr struct {
    EditorKey virtualKey;
    KeyCode key;
    float x;
    float y;
} kNudges[] = {
    {NudgeUp, KeyCode::Up, 0, -1},
    {NudgeDown, KeyCode::Down, 0, 1},
    {NudgeLeft, KeyCode::Left, -1, 0},
    {NudgeRight, KeyCode::Right, 1, 0},
};

// For each pixel that the mouse moves
constexpr float kRadiansPerPixel = 0.01f;
constexpr float kScalePerPixel = 0.005f;
constexpr float kShearPerPixel = -0.01f;

// Null when no shape is under the cursor. The deep search below the hovered shape may find nothing
// either, so callers test the result.
Shape* findTarget() {
    Shape* hovered = ShapeManager::getInstance().getShapeCursorIsOver();
    return hovered ? hovered->getChildShapeCursorIsOver(Shape::Search::Deep) : nullptr;
}

// In the order of eTransformMode from None on, as describe() takes its index from the distance to
// None.
constexpr const char* kModeNames[] = {"no tool", "move", "turn", "scale", "shear", "resize"};

constexpr float kReadoutHeight = 28; // pixels
constexpr const char* kReadoutFont = "Univers-14";
const Ogre::ColourValue kReadoutBackground{0, 0, 0, 0.7f};

/// The state that the editor, on top, was opened over, if any.
const Loom::GameState* findCoveredState(const Loom::GameState& editor) {
    // Null also when the editor is the lone state, or when it is not on top of the stack.
    const auto& stack = Loom::GameStateManager::getInstance().getStack();
    return stack.size() >= 2 && stack.back() == &editor ? stack[stack.size() - 2] : nullptr;
}

std::size_t stackHeight() {
    return Loom::GameStateManager::getInstance().getStack().size();
}

// The numbers of the line are copied into files, where no one needs a float's last digits: each has the
// fewest decimals that keep what it places within this many pixels of where the shape is.
constexpr double kPixelsCopiedAmiss = 0.005;
constexpr int kMostDecimals = 9;

/// `pixelsPerUnit`: how far a change of 1 in the value moves what it places.
std::string written(float value, float pixelsPerUnit) {
    // A reference smaller than one pixel counts as one, so that a parent without a size does not
    // make every value round to a whole number.
    const double pixels = std::max(std::abs(static_cast<double>(pixelsPerUnit)), 1.0);
    int decimals = 0;
    for (double power = 1; decimals < kMostDecimals; ++decimals, power *= 10) {
        // A third of a parent 1920 pixels wide gets six decimals: 0.33333 would still be about
        // 0.006 pixels off, 0.333333 is less than 0.001 off.
        if (std::abs(std::round(value * power) / power - value) * pixels <= kPixelsCopiedAmiss)
            break;
    }
    // The largest float has 39 digits before the point. With a sign, the point and nine decimals
    // that makes 50 characters, so the buffer holds any value and the error code needs no test.
    std::array<char, 64> buffer{};
    const auto printed = std::to_chars(buffer.begin(), buffer.end(), static_cast<double>(value),
                                       std::chars_format::fixed, decimals);
    std::string text(buffer.data(), printed.ptr);
    // Zeros are cut after a point alone, as 100 would otherwise shrink to 1.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A small negative value such as -0.001 at one pixel per unit is printed without decimals as
    // -0.
    return text == "-0" ? "0" : text;
}

// The scale is a fraction of the reference, so its decimals depend on that size; the offset is in
// pixels already. Half the parent plus ten pixels reads 0.5,10.
std::string written(const Loom::UDim& value, float reference) {
    return written(value.scale, reference) + ',' + written(value.offset, 1);
}

std::string written(const Loom::UVector2& value, const Ogre::Vector2& reference) {
    return written(value.x, reference.x) + ' ' + written(value.y, reference.y);
}

std::string written(const Ogre::Vector2& value, float pixelsPerUnit) {
    return written(value.x, pixelsPerUnit) + ' ' + written(value.y, pixelsPerUnit);
}

// The order is left, top, width, height, each as a pair of scale and offset, with blanks between
// the pairs.
std::string written(const Loom::URect& value, const Ogre::Vector2& reference) {
    return written(value.left, reference.x) + ' ' + written(value.top, reference.y) + ' ' +
           written(value.size, reference);
}

std::string property(const char* name, const std::string& value) {
    return std::string("   ") + name + "=\"" + value + "\"";
}

} // namespace

const Loom::ObjectName EditingGameState::EventTransformModeChanged = "EventTransformModeChanged";
const Loom::ObjectName EditingGameState::EventTransformSpaceChanged = "EventTransformSpaceChanged";
const Loom::ObjectName EditingGameState::EventTransformActionStarted = "EventTransformActionStarted";

EditingGameState::EditingGameState(const Loom::TaskDesc& desc) : GameState(desc) {}

EditingGameState::~EditingGameState() = default;

// The bottom state of the stack is left out, so an editor that lies there, with nothing beneath
// it, does not count as open. One with another state above it does. Without a manager the answer
// is false.
bool EditingGameState::isOpen() {
    static const Loom::ObjectName name = kName;
    const Loom::GameStateManager* states = Loom::GameStateManager::getInstancePtr();
    return states &&
           std::ranges::count(states->getStack() | std::views::drop(1), name, &Loom::GameState::getName) > 0;
}

// The mode is stored before the event goes out, so listeners that ask for it get the new one.
// Choosing the current mode again fires as well.
void EditingGameState::setTransformMode(eTransformMode mode) {
    mMode = mode;
    fire(EventTransformModeChanged);
}

void EditingGameState::setTransformSpace(eTransformSpace space) {
    mSpace = space;
    fire(EventTransformSpaceChanged);
}

// The reset comes first, as it would otherwise undo the bindings made after it. onDeactivate goes
// back to the default keys in the same way.
void EditingGameState::configureKeyMappings() {
    auto& input = Loom::InputSystem::getInstance();
    input.resetVirtualKeyMapping();
    ShapeManager::getInstance().configureDefaultKeyMapping();

    // The virtual key of a mode is the value of the mode itself, which lets runCommand turn one
    // into the other without a table.
    for (auto mode = static_cast<unsigned>(eTransformMode::None); const KeyCode key : kModeKeys)
        input.setVirtualKey(mode++, key);
    input.setVirtualKey(ToggleSpace, KeyCode::F5);
    input.setVirtualKey(Transform, KeyCode::Space);
    // With key repeat, holding an arrow key keeps moving the shape, one pixel for each press
    // reported.
    for (const auto& nudge : kNudges)
        input.setVirtualKey(nudge.virtualKey, nudge.key, Loom::KeyModifier::None, Loom::KeyRepeat::Yes);
    input.setVirtualKey(Leave, KeyCode::F10, Loom::KeyModifier::Control | Loom::KeyModifier::Shift);
    input.setVirtualKey(Leave, KeyCode::Escape);
}

void EditingGameState::onActivate() {
    GameState::onActivate();
    // Taken anew at each activation, for onDeactivate to tell a state pushed on top from the
    // editor's own leaving.
    mStackHeight = stackHeight();
    configureKeyMappings();
    // Opened over a state, what that shows stays as it is. Without one the editor is only where the GUI
    // goes when nothing else is active, and shows nothing of its own.
    if (const Loom::GameState* covered = findCoveredState(*this)) {
        // The flags have to be set before showReadout, which hands them on to the line of text.
        setSceneSettingFlags(covered->getSceneSettingFlags());
        showReadout();
    } else {
        setSceneSettingFlags(kAllSceneSettingFlags);
    }
}

void EditingGameState::onDeactivate(Loom::GameState* next) {
    hideReadout();
    // Activated at a height of 2, the editor finds 3 when a state was pushed over it, and the
    // changes stay. At 2 or less it has been replaced or taken off, and the shapes get their own
    // values back.
    if (stackHeight() <= mStackHeight)
        putBack();
    GameState::onDeactivate(next);
    Loom::InputSystem::getInstance().resetVirtualKeyMapping();
    ShapeManager::getInstance().configureDefaultKeyMapping();
    // The release of the transform key may come when this state no longer gets input, which would
    // leave the mode switched on.
    ShapeManager::getInstance().setTransformModeActive(false);
}

// The base class goes first and can end the handling. What the editor itself acts on still returns
// false, so the event counts as unhandled.
bool EditingGameState::onInputEvent(const Loom::ObjectName& name, const Loom::EventArgs& args) {
    if (GameState::onInputEvent(name, args))
        return true;

    auto& shapes = ShapeManager::getInstance();
    if (name == Loom::InputSystem::EventKeyPressed) {
        onKeyPressed(args.as<Loom::KeyEventArgs>().getVirtualKey());
    } else if (name == Loom::InputSystem::EventKeyReleased) {
        if (args.as<Loom::KeyEventArgs>().getVirtualKey() == Transform)
            shapes.setTransformModeActive(false);
    } else if (name == Loom::InputSystem::EventMouseMoved && shapes.getTransformModeActive()) {
        // The target is looked up for each movement, not held from the start of the drag.
        if (Shape* target = findTarget())
            transform(*target, args.as<Loom::MouseEventArgs>().getMovement().abs());
    }
    return false;
}

void EditingGameState::runCommand(unsigned virtualKey) {
    // Values from None to Resize are modes; the others are compared with the EditorKey values. The
    // nudge keys match nothing here, as onKeyPressed deals with them.
    if (const eTransformMode mode{virtualKey}; mode >= eTransformMode::None && mode <= eTransformMode::Resize)
        setTransformMode(mode);
    else if (virtualKey == ToggleSpace)
        setTransformSpace(mSpace == eTransformSpace::Pixels ? eTransformSpace::Relative
                                                            : eTransformSpace::Pixels);
    else if (virtualKey == Transform)
        ShapeManager::getInstance().setTransformModeActive(true);
    else if (virtualKey == Leave)
        leave();
}

void EditingGameState::leave() {
    auto& states = Loom::GameStateManager::getInstance();
    // This has to be asked before the pop, after which the editor is no longer on top and the
    // answer would be null.
    const bool coversAState = findCoveredState(*this) != nullptr;
    states.popGameState();
    if (!coversAState)
        states.pushGameStateName(HiddenObjectGameState::kName);
}

// The command runs first, so the press of the transform key that switches transforming on also
// fires the started event, and a mode key takes effect before the mode is tested.
void EditingGameState::onKeyPressed(unsigned virtualKey) {
    runCommand(virtualKey);

    // Held weakly, because a listener of the event below may destroy the shape. The loop therefore
    // tests it again.
    const Loom::WeakRef target(findTarget());
    if (target && ShapeManager::getInstance().getTransformModeActive() && mMode != eTransformMode::None)
        fire(EventTransformActionStarted, Loom::ObjectEventArgs(this, target));

    // Nudging needs the Move mode and a target, but not the transform key.
    for (const auto& nudge : kNudges) {
        if (target && mMode == eTransformMode::Move && virtualKey == nudge.virtualKey)
            transform(*target, {nudge.x, nudge.y});
    }
}

void EditingGameState::transform(Shape& target, const Ogre::Vector2& movement) {
    // This must come before the change, or the changed values would be kept as the original ones.
    if (mMode != eTransformMode::None)
        remember(target);
    switch (mMode) {
    case eTransformMode::Move:
        target.move(inTransformSpace(target, movement));
        break;
    case eTransformMode::Rotate:
        // Sideways movement alone turns the shape: 100 pixels to the right pass one radian.
        target.rotate(Ogre::Radian(movement.x * kRadiansPerPixel));
        break;
    case eTransformMode::Scale:
        // Both axes get the same amount, so the proportions of the change are even. Ten pixels
        // right and ten down pass 0.1, while ten right and ten up cancel out.
        target.scale(Ogre::Vector2((movement.x + movement.y) * kScalePerPixel));
        break;
    case eTransformMode::Shear:
        target.shear(movement * kShearPerPixel);
        break;
    case eTransformMode::Resize:
        // Right and bottom edges belong to Frame, so Resize leaves any other shape as it is.
        if (auto* frame = dynamic_cast<Frame*>(&target)) {
            // Worked out once for both edges, before setRight alters the rectangle that it depends
            // on.
            const Loom::UVector2 growth = inTransformSpace(target, movement);
            frame->setRight(frame->getRight() + growth.x);
            frame->setBottom(frame->getBottom() + growth.y);
        }
        break;
    case eTransformMode::None:
        break;
    }
}

// In relative space, 10 pixels in a parent 200 pixels wide become a fraction of 0.05, so the
// change goes into the scale part and not into the offset.
Loom::UVector2 EditingGameState::inTransformSpace(const Shape& target, const Ogre::Vector2& pixels) const {
    const auto delta = Loom::UVector2::pixels(pixels);
    if (mSpace == eTransformSpace::Pixels)
        return delta;
    return Loom::UVector2::relative(delta.asRelative(target.getRectangle().referenceSize));
}

// Folds both parts of a value into one unit. Half of a parent 200 pixels wide plus 10 pixels is
// shown as 110 pixels, or as 0.55 of the parent.
Loom::UVector2 EditingGameState::expressInTransformSpace(const Loom::UVector2& value,
                                                         const Ogre::Vector2& reference) const {
    if (mSpace == eTransformSpace::Pixels)
        return Loom::UVector2::pixels(value.asAbsolute(reference));
    return Loom::UVector2::relative(value.asRelative(reference));
}

// What the editor changed lasts only while it is open, so that no save of the game holds it.

void EditingGameState::remember(Shape& target) {
    // One entry for each shape, made at its first change. Later changes find it and leave it
    // alone.
    if (!findOriginal(target))
        mOriginals.push_back({&target, target.getPosition(), target.getRotation(), target.getScale(),
                              target.getShear(), target.getRectangle()});
}

// Null for a shape that no tool has touched. The pointer leads into mOriginals, so it is good
// until that list changes.
const EditingGameState::Original* EditingGameState::findOriginal(const Shape& shape) const {
    const auto found = std::ranges::find(mOriginals, &shape, [](const Original& original) {
        return static_cast<const Shape*>(original.shape);
    });
    return found != mOriginals.end() ? &*found : nullptr;
}

void EditingGameState::putBack() {
    // The list is emptied before the first shape is set back, so that the next change after this
    // is remembered afresh.
    for (const Original& original : std::exchange(mOriginals, {})) {
        Shape* shape = original.shape;
        // The shape may have gone since it was remembered.
        if (!shape)
            continue;
        shape->setPosition(original.position);
        shape->setRotation(original.rotation);
        shape->setScale(original.scale);
        shape->setShear(original.shear);
        // The rectangle is stored for each shape, but Frame is what can take it back, and Resize
        // is what alters it.
        if (auto* frame = dynamic_cast<Frame*>(shape))
            frame->setRectangle(original.rectangle);
    }
}

// The readout

void EditingGameState::onUpdate(float) {
    if (!mReadout || !mReadout->getVisible())
        return;
    // A sheet may have taken the root's place since the last frame. The line stands at the top left of the
    // window, wherever the sheet's origin lies.
    Sheet* root = ShapeManager::getInstance().getRootSheet();
    if (!root)
        return;
    if (mReadout->getParentShape() != root)
        root->addChild(mReadout);
    // Undoes the root's own place and scale. With the root at 100, 50 and a scale of 2, the line
    // goes to -50, -25 within the root, which is the window's corner.
    const Loom::UVector2 topLeft =
        Loom::UVector2::pixels(-root->getDerivedAbsolutePosition() / root->getDerivedScale());
    if (mReadout->getPosition() != topLeft)
        mReadout->setPosition(topLeft);
    // Described anew at each update, so the numbers follow a drag and the target follows the
    // cursor.
    mReadout->setText(describe(findTarget()));
}

void EditingGameState::showReadout() {
    // Made at the first showing and reused later. If it could not be created, the next activation
    // tries again.
    if (!mReadout) {
        mReadout.create(kReadoutName, TextFrameDesc::TypeName);
        if (!mReadout)
            return;
        mReadout->setEnabledState(Shape::eEnabledState::Disabled); // never the target
        mReadout->setAlphaInherited(false);
        mReadout->setDepth(0);
        mReadout->setBackgroundColor(kReadoutBackground);
        mReadout->setTextColor(Ogre::ColourValue::White);
        mReadout->setHorzTextAlignment(eHorizontalAlignment::Left);
        mReadout->setVertTextAlignment(eVerticalAlignment::Center);
        mReadout->setFontName(kReadoutFont);
        mReadout->setPadding(8);
        mReadout->setSize(Loom::UVector2{{1, 0}, {0, kReadoutHeight}});
    }
    // Set at each showing, since the state covered this time may have other flags than the last
    // one.
    mReadout->setVisibilityFlags(getSceneSettingFlags());
    mReadout->setVisible(true);
    // Places and fills the line before it is first seen. It has to follow setVisible, as onUpdate
    // skips a hidden line.
    onUpdate(0);
}

void EditingGameState::hideReadout() {
    if (!mReadout)
        return;
    mReadout->setVisible(false);
    // Taken off the sheet, so that the editor leaves nothing of its own in it. onUpdate attaches
    // the line again when it is next shown.
    if (Shape* parent = mReadout->getParentShape())
        parent->removeChild(mReadout);
}

std::string EditingGameState::describe(const Shape* target) const {
    const std::string tool =
        kModeNames[static_cast<unsigned>(mMode) - static_cast<unsigned>(eTransformMode::None)];
    const std::string space = mSpace == eTransformSpace::Pixels ? "pixels" : "fractions of the parent";
    if (!target)
        return "Nothing under the cursor (" + tool + ", " + space + ")";

    // Position and rectangle are both expressed against the size that the target's rectangle
    // refers to.
    const Ogre::Vector2& reference = target->getRectangle().referenceSize;
    std::string text =
        target->getNameAsString() +
        property("Position", written(expressInTransformSpace(target->getPosition(), reference), reference));
    if (const auto* frame = dynamic_cast<const Frame*>(target))
        text += property("Rectangle", written(writtenRectangle(*frame), reference));
    return text + describeToolChanges(*target) + "   (" + tool + ", " + space + ")";
}

Loom::URect EditingGameState::writtenRectangle(const Frame& frame) const {
    const Loom::URect& rectangle = frame.getRectangle();
    Loom::URect shown;
    // The size follows the chosen space with or without a pivot; the branches below differ in the
    // left and top edges.
    shown.size = expressInTransformSpace(rectangle.size, rectangle.referenceSize);
    if (frame.getPivotAlignment() == eAlignment::None) {
        const Loom::UVector2 corner =
            expressInTransformSpace({rectangle.left, rectangle.top}, rectangle.referenceSize);
        shown.left = corner.x;
        shown.top = corner.y;
    } else {
        // The pivot gives the left and top edges their pixel parts, whatever a file says; only their
        // relative parts are the file's.
        shown.left = {rectangle.left.scale, 0};
        shown.top = {rectangle.top.scale, 0};
    }
    return shown;
}

// Empty for an untouched shape. A value that is back at its original is left out too, so the line
// lists just what has to be copied.
std::string EditingGameState::describeToolChanges(const Shape& target) const {
    const Original* original = findOriginal(target);
    if (!original)
        return "";
    // A turn, scale or shear moves the corners by about the change times the shape's extent.
    const Ogre::Vector2 size = target.getRectangle().size.asAbsolute(target.getRectangle().referenceSize);
    // The longer side decides. For a shape of 300 by 100, a rotation gets decimals until its error
    // times 300 is within the limit of written().
    const float extent = std::max(std::abs(size.x), std::abs(size.y));
    std::string text;
    if (target.getRotation() != original->rotation)
        text += property("Rotation", written(target.getRotation().valueRadians(), extent));
    if (target.getScale() != original->scale)
        text += property("Scale", written(target.getScale(), extent));
    if (target.getShear() != original->shear)
        text += property("Shear", written(target.getShear(), extent));
    return text;
}

} // namespace Wicker::GUI
