#pragma once

#include "Wicker/FrameDesc.h"
#include "Wicker/Sheet.h"

namespace Wicker::GUI {

/// Unlike a sheet made by name, a default description has no transitions and ignores Sheet's defaults.
class SheetDesc : public DerivedDesc<SheetDesc, FrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "Sheet";

    unsigned inTransitionType = Sheet::NoTransition;
    unsigned outTransitionType = Sheet::NoTransition;
    float inTransitionDuration = 0;
    float outTransitionDuration = 0;
    eAlignment alignment = eAlignment::None;
    Sheet::eScaleMode scaleMode = Sheet::eScaleMode::AutoScale;
    Ogre::Vector2 nativeResolution{0, 0};

    SheetDesc() { tabIndex = Shape::kNoTabIndex; }

    /// FrameDesc's own fields keep their values.
    void setToDefault() override;

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("InTransitionType", inTransitionType);
        visit("OutTransitionType", outTransitionType);
        visit("InTransitionDuration", inTransitionDuration);
        visit("OutTransitionDuration", outTransitionDuration);
        visit("Alignment", alignment);
        visit("ScaleMode", scaleMode);
        visit("NativeResolution", nativeResolution);
    }
};

} // namespace Wicker::GUI
