#pragma once

#include "Wicker/Frame.h"
#include "Wicker/Skin.h"

namespace Wicker::GUI {

/// A window: a title bar with a close button, above a frame. The frame alone is as high as the rectangle.
class Widget : public Frame {
public:
    /// The virtual key that works the close button, whatever the activation key is.
    static constexpr unsigned kCloseKey = 1;

    /// Its sender is the close button. The window does not close by itself.
    static const Loom::ObjectName EventCloseButtonClicked;

    explicit Widget(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;
    void onClicked(unsigned virtualKey) override;
    void queueForRendering(float timeStep, unsigned visibilityMask) override;
    Frame* _asFrameDrawnOnItsCorners() override { return nullptr; }

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    void _onPressed(unsigned virtualKey) override;
    void _onReleased(unsigned virtualKey) override;
    void _onDoubleClicked(unsigned virtualKey) override;
    void _onDragged(const Ogre::Vector2& delta) override;

private:
    bool onCloseButtonClicked(const Loom::EventArgs& args);
    void fireCloseEvent();
    void updateImagery();
    Corners queueTitleBar();
    Corners queueWindowFrame();
    float getTitleBarHeight() const;
    GridLine makeGridLine(float y, std::size_t leftPiece, std::size_t marginPiece,
                          std::size_t rightPiece) const;

    Skin mSkin;
    Frame* mCloseButton; // internal child
};

} // namespace Wicker::GUI
