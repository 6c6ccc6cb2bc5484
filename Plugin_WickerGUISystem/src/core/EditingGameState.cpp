#include "Wicker/EditingGameState.h"

#include "Loom/GameStateManager.h"
#include "Loom/InputSystem.h"
#include "Wicker/HiddenObjectGameState.h"
#include "Wicker/ShapeManager.h"

namespace Wicker::GUI {
namespace {

using Loom::KeyCode;

/// The virtual keys 1 to 6 are the transform modes.
enum EditorKey : unsigned { ToggleSpace = 7, Transform, NudgeUp, NudgeDown, NudgeLeft, NudgeRight, Play };

constexpr KeyCode kModeKeys[] = {KeyCode::Q, KeyCode::W, KeyCode::E, KeyCode::R, KeyCode::T, KeyCode::Z};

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

Shape* findTarget() {
    Shape* hovered = ShapeManager::getInstance().getShapeCursorIsOver();
    return hovered ? hovered->getChildShapeCursorIsOver(Shape::Search::Deep) : nullptr;
}

} // namespace

const Loom::ObjectName EditingGameState::EventTransformModeChanged = "EventTransformModeChanged";
const Loom::ObjectName EditingGameState::EventTransformSpaceChanged = "EventTransformSpaceChanged";
const Loom::ObjectName EditingGameState::EventTransformActionStarted = "EventTransformActionStarted";

void EditingGameState::setTransformMode(eTransformMode mode) {
    mMode = mode;
    fire(EventTransformModeChanged);
}

void EditingGameState::setTransformSpace(eTransformSpace space) {
    mSpace = space;
    fire(EventTransformSpaceChanged);
}

void EditingGameState::configureKeyMappings() {
    auto& input = Loom::InputSystem::getInstance();
    input.resetVirtualKeyMapping();
    ShapeManager::getInstance().configureDefaultKeyMapping();

    for (auto mode = static_cast<unsigned>(eTransformMode::None); const KeyCode key : kModeKeys)
        input.setVirtualKey(mode++, key);
    input.setVirtualKey(ToggleSpace, KeyCode::F5);
    input.setVirtualKey(Transform, KeyCode::Space);
    for (const auto& nudge : kNudges)
        input.setVirtualKey(nudge.virtualKey, nudge.key, Loom::KeyModifier::None, Loom::KeyRepeat::Yes);
    input.setVirtualKey(Play, KeyCode::F10, Loom::KeyModifier::Control | Loom::KeyModifier::Shift);
}

void EditingGameState::onActivate() {
    GameState::onActivate();
    configureKeyMappings();
}

void EditingGameState::onDeactivate(Loom::GameState* next) {
    GameState::onDeactivate(next);
    Loom::InputSystem::getInstance().resetVirtualKeyMapping();
    ShapeManager::getInstance().configureDefaultKeyMapping();
    ShapeManager::getInstance().setTransformModeActive(false);
}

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
        if (Shape* target = findTarget())
            transform(*target, args.as<Loom::MouseEventArgs>().getMovement().abs());
    }
    return false;
}

void EditingGameState::runCommand(unsigned virtualKey) {
    if (const eTransformMode mode{virtualKey}; mode >= eTransformMode::None && mode <= eTransformMode::Resize)
        setTransformMode(mode);
    else if (virtualKey == ToggleSpace)
        setTransformSpace(mSpace == eTransformSpace::Pixels ? eTransformSpace::Relative
                                                            : eTransformSpace::Pixels);
    else if (virtualKey == Transform)
        ShapeManager::getInstance().setTransformModeActive(true);
    else if (virtualKey == Play)
        Loom::GameStateManager::getInstance().pushGameStateName(HiddenObjectGameState::kName);
}

void EditingGameState::onKeyPressed(unsigned virtualKey) {
    runCommand(virtualKey);

    const Loom::WeakRef target(findTarget());
    if (target && ShapeManager::getInstance().getTransformModeActive() && mMode != eTransformMode::None)
        fire(EventTransformActionStarted, Loom::ObjectEventArgs(this, target));

    for (const auto& nudge : kNudges) {
        if (target && mMode == eTransformMode::Move && virtualKey == nudge.virtualKey)
            transform(*target, {nudge.x, nudge.y});
    }
}

void EditingGameState::transform(Shape& target, const Ogre::Vector2& movement) const {
    switch (mMode) {
    case eTransformMode::Move:
        target.move(inTransformSpace(target, movement));
        break;
    case eTransformMode::Rotate:
        target.rotate(Ogre::Radian(movement.x * kRadiansPerPixel));
        break;
    case eTransformMode::Scale:
        target.scale(Ogre::Vector2((movement.x + movement.y) * kScalePerPixel));
        break;
    case eTransformMode::Shear:
        target.shear(movement * kShearPerPixel);
        break;
    case eTransformMode::Resize:
        if (auto* frame = dynamic_cast<Frame*>(&target)) {
            const Loom::UVector2 growth = inTransformSpace(target, movement);
            frame->setRight(frame->getRight() + growth.x);
            frame->setBottom(frame->getBottom() + growth.y);
        }
        break;
    case eTransformMode::None:
        break;
    }
}

Loom::UVector2 EditingGameState::inTransformSpace(const Shape& target, const Ogre::Vector2& pixels) const {
    const auto delta = Loom::UVector2::pixels(pixels);
    if (mSpace == eTransformSpace::Pixels)
        return delta;
    return Loom::UVector2::relative(delta.asRelative(target.getRectangle().referenceSize));
}

} // namespace Wicker::GUI
