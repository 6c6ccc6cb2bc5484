#pragma once

#include "Loom/GameState.h"
#include "Loom/Units.h"

namespace Wicker::GUI {

class Shape;

/// The layout editor. Q, W, E, R, T and Z choose a mode and F5 the space; while Space is held, the mouse
/// transforms the shape under the cursor. The arrow keys nudge it, and Ctrl+Shift+F10 goes on to play.
class EditingGameState : public Loom::GameState {
public:
    static constexpr const char* kName = "GUIEditingGameState";

    enum class eTransformMode : unsigned { None = 1, Move, Rotate, Scale, Shear, Resize };
    /// Which part of a position or an edge changes.
    enum class eTransformSpace : unsigned { Pixels, Relative };

    static const Loom::ObjectName EventTransformModeChanged;
    static const Loom::ObjectName EventTransformSpaceChanged;
    /// With Loom::ObjectEventArgs: the shape that is about to be transformed.
    static const Loom::ObjectName EventTransformActionStarted;

    using GameState::GameState;

    void setTransformMode(eTransformMode mode);
    eTransformMode getTransformMode() const { return mMode; }
    void setTransformSpace(eTransformSpace space);
    eTransformSpace getTransformSpace() const { return mSpace; }

    void onActivate() override;
    void onDeactivate(Loom::GameState* next) override;
    bool onInputEvent(const Loom::ObjectName& name, const Loom::EventArgs& args) override;

    void configureKeyMappings();

private:
    void runCommand(unsigned virtualKey);
    void onKeyPressed(unsigned virtualKey);
    void transform(Shape& target, const Ogre::Vector2& movement) const;
    Loom::UVector2 inTransformSpace(const Shape& target, const Ogre::Vector2& pixels) const;

    eTransformMode mMode = eTransformMode::None;
    eTransformSpace mSpace = eTransformSpace::Relative;
};

} // namespace Wicker::GUI
