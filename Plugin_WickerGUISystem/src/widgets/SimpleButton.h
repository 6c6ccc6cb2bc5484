#pragma once

#include "Wicker/Frame.h"

namespace Wicker::GUI {

/// A window's close button: one image for each state, and no text. A state whose image the set lacks shows
/// none.
class SimpleButton : public Frame {
public:
    explicit SimpleButton(const Loom::ObjectName& name = Loom::ObjectName::EMPTY);
    explicit SimpleButton(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;
    void queueForRendering(float timeStep, unsigned visibilityMask) override;
    Frame* _asFrameDrawnOnItsCorners() override { return nullptr; }

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    void _onCursorEntered() override;
    void _onCursorLeft() override;
    void _onPressed(unsigned virtualKey) override;
    void _onReleased(unsigned virtualKey) override;

private:
    void updateImagery();

    ImageRef mNormalImage;
    ImageRef mHoverImage;
    ImageRef mPushedImage;
    bool mHovered = false;
    bool mPushed = false;
};

} // namespace Wicker::GUI
