#pragma once

#include "Wicker/WickerGUIWindow.h"

namespace Wicker::GUI {

/// "GUIImageElement": a window that shows one picture.
class WickerGUIImageElement : public WickerGUIWindow {
public:
    static constexpr const char* kTypeName = "GUIImageElement";

    explicit WickerGUIImageElement(const Loom::ObjectDesc& desc);

    /// Gives the window a fresh frame, "ImageFrame/" and that name.
    void init(const Loom::ObjectName& windowName);

    Loom::ObjectName getTypeName() const override { return kTypeName; }

    /// A texture or an image set of one image; or, with ".tai", a set whose images make an animation.
    void setImage(const std::string& name) override;
    /// While on, the window takes the cursor even when it is hidden.
    void setAlphaMaskCollisionEnabled(bool enabled) override;
    bool getAlphaMaskCollisionEnabled() const override { return frame().getAlphaMaskCollisionEnabled(); }
    void reset() override;

private:
    void showAnimation(const Loom::ObjectName& setName);
};

} // namespace Wicker::GUI
