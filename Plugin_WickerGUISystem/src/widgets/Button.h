#pragma once

#include "Wicker/Skin.h"
#include "Wicker/TextFrame.h"

namespace Wicker::GUI {

/// A push button: a text on nine pieces of its image set, in a normal, a hover and a pushed look.
/// The art is larger than the rectangle by the size of its top left piece.
class Button : public TextFrame {
public:
    explicit Button(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;
    bool initFromDescription(const Loom::ObjectDesc& desc) override;
    void saveToDescription(Loom::ObjectDesc& desc) const override;

    void queueForRendering(float timeStep, unsigned visibilityMask) override;

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    void _onCursorEntered() override;
    void _onCursorLeft() override;
    void _onPressed(unsigned virtualKey) override;
    void _onReleased(unsigned virtualKey) override;

private:
    void setState(unsigned state);
    void queuePieces();

    unsigned mState = 0; // ButtonDesc::StateFlags
    Skin mSkin;
};

} // namespace Wicker::GUI
