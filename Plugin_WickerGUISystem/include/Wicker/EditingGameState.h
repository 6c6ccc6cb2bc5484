#pragma once

#include "Loom/GameState.h"
#include "Loom/Units.h"
#include "Wicker/OwnedShape.h"

namespace Wicker::GUI {

class Shape;
class TextFrame;

/// The layout editor, over the state that was active when it was opened. Q, W, E, R, T and Z choose a mode
/// and F5 the space; while Space is held, the mouse transforms the shape under the cursor. The arrow keys
/// nudge it. A line at the top names the shape with its position and rectangle in the space, as a layout
/// writes them. Ctrl+Shift+F10 goes back to the state below, or on to play when there is none.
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

    static constexpr const char* kReadoutName = "editor_readout";

    explicit EditingGameState(const Loom::TaskDesc& desc);
    ~EditingGameState() override;

    void setTransformMode(eTransformMode mode);
    eTransformMode getTransformMode() const { return mMode; }
    void setTransformSpace(eTransformSpace space);
    eTransformSpace getTransformSpace() const { return mSpace; }

    void onActivate() override;
    void onDeactivate(Loom::GameState* next) override;
    bool onInputEvent(const Loom::ObjectName& name, const Loom::EventArgs& args) override;
    void onUpdate(float seconds) override;

    void configureKeyMappings();

private:
    void runCommand(unsigned virtualKey);
    void onKeyPressed(unsigned virtualKey);
    void transform(Shape& target, const Ogre::Vector2& movement) const;
    Loom::UVector2 inTransformSpace(const Shape& target, const Ogre::Vector2& pixels) const;
    /// The value wholly in pixels or wholly in fractions of the reference size.
    Loom::UVector2 expressInTransformSpace(const Loom::UVector2& value, const Ogre::Vector2& reference) const;
    void leave();

    void showReadout();
    void hideReadout();
    std::string describe(const Shape* target) const;

    eTransformMode mMode = eTransformMode::None;
    eTransformSpace mSpace = eTransformSpace::Relative;
    OwnedShape<TextFrame> mReadout;
};

} // namespace Wicker::GUI
