#pragma once

#include "Wicker/FrameDesc.h"

namespace Wicker::GUI {

/// Unlike a slider made by name, a default description has its thumb in the middle.
class SliderDesc : public DerivedDesc<SliderDesc, FrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "Slider";

    float sliderPosition = 0.5f;
    float minValue = 0;
    float maxValue = 1;
    float stepSize = 0;

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("SliderPosition", sliderPosition);
        visit("MinValue", minValue);
        visit("MaxValue", maxValue);
        visit("StepSize", stepSize);
    }
};

} // namespace Wicker::GUI
