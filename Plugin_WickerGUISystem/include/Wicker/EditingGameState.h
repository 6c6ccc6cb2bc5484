#pragma once

#include "Loom/GameState.h"
#include "Loom/Units.h"
#include "Loom/WeakRef.h"
#include "Wicker/OwnedShape.h"

#include <vector>

namespace Wicker::GUI {

class Frame;
class Shape;
class TextFrame;

/// The layout editor, over the state that was active when it was opened. Q, W, E, R, T and Z choose a mode
/// and F5 the space; while Space is held, the mouse transforms the shape under the cursor. The arrow keys
/// nudge it. A line at the top names the shape with its position and rectangle in the space, as a layout
/// writes them. Escape or Ctrl+Shift+F10 goes back to the state below, or on to play when there is none;
/// once the editor is left, every shape that it changed is as it was before.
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

    /// Whether the editor stands in the stack over another state, on top or covered by one. Alone at the
    /// bottom it is only where the GUI goes when no state is active.
    static bool isOpen();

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
    void transform(Shape& target, const Ogre::Vector2& movement);
    Loom::UVector2 inTransformSpace(const Shape& target, const Ogre::Vector2& pixels) const;
    /// The value wholly in pixels or wholly in fractions of the reference size.
    Loom::UVector2 expressInTransformSpace(const Loom::UVector2& value, const Ogre::Vector2& reference) const;
    void leave();

    /// What a shape was before the editor first changed it.
    struct Original {
        Loom::WeakRef<Shape> shape;
        Loom::UVector2 position;
        Ogre::Radian rotation;
        Ogre::Vector2 scale;
        Ogre::Vector2 shear;
        Loom::URect rectangle;
    };
    void remember(Shape& target);
    const Original* findOriginal(const Shape& shape) const;
    void putBack();

    void showReadout();
    void hideReadout();
    std::string describe(const Shape* target) const;
    /// As a file writes it, so that copying it into the file leaves the frame where it is.
    Loom::URect writtenRectangle(const Frame& frame) const;
    std::string describeToolChanges(const Shape& target) const;

    eTransformMode mMode = eTransformMode::None;
    eTransformSpace mSpace = eTransformSpace::Relative;
    OwnedShape<TextFrame> mReadout;
    std::vector<Original> mOriginals;
    /// The height of the stack when the editor last came to its top: above it, a state covers the editor,
    /// which is still open.
    std::size_t mStackHeight = 0;
};

} // namespace Wicker::GUI
