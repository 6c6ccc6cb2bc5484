/*
 * Holds a frame's own values on top of those of ShapeDesc and passes each with its key to a
 * visitor. Component descriptions embed it and run XML reading, XML writing and binary
 * serialization over this one list.
 */
#pragma once

#include "Wicker/Alignment.h"
#include "Wicker/DerivedDesc.h"

namespace Wicker::GUI {

/// Unlike a frame made by name, a default description has no colour quad and no pivot.
class FrameDesc : public DerivedDesc<FrameDesc, ShapeDesc> {
public:
    static inline const Loom::ObjectName TypeName = "Frame";

    Loom::URect rectangle;
    Loom::ObjectName backgroundImageName;
    bool backgroundEnabled = false;
    bool backgroundImageEnabled = true;
    float imageSetAnimationSequenceFPS = 0;
    Loom::eCycleType imageAnimationCycleType = Loom::eCycleType::Loop;
    bool isPlayingForwards = true;
    bool alphaMaskCollisionEnabled = false;
    eAlignment pivotAlignment = eAlignment::None;
    Ogre::Vector2 backgroundImageUVOffset{0, 0};
    Ogre::Vector2 backgroundImageUVScrollAnim{0, 0};

    // For an ImageFrameComponentDesc the order of these visits is also the binary order, so moving
    // one changes the stored layout.
    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("Rectangle", rectangle);
        visit("BackgroundImageName", backgroundImageName);
        visit("BackgroundEnabled", backgroundEnabled);
        visit("BackgroundImageEnabled", backgroundImageEnabled);
        visit("ImageSetAnimationSequenceFPS", imageSetAnimationSequenceFPS);
        visit("ImageAnimationCycleType", imageAnimationCycleType);
        visit("IsPlayingForwards", isPlayingForwards);
        visit("AlphaMaskCollisionEnabled", alphaMaskCollisionEnabled);
        visit("PivotAlignment", pivotAlignment);
        // Component descriptions filter out keys that start with "BackgroundImageUV";
        // ImageFrameComponentDesc then adds back the scroll speed alone, so it doesn't store this
        // offset.
        visit("BackgroundImageUVOffset", backgroundImageUVOffset);
        visit("BackgroundImageUVScrollAnim", backgroundImageUVScrollAnim);
    }
};

} // namespace Wicker::GUI
