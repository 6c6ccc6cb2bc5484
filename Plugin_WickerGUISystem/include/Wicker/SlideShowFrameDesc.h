#pragma once

#include "Wicker/FrameDesc.h"
#include "Wicker/SlideShowFrame.h"

namespace Wicker::GUI {

/// Unlike a slide show made by name, a default description has no transition.
class SlideShowFrameDesc : public DerivedDesc<SlideShowFrameDesc, FrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "SlideShowFrame";

    float displayTime = SlideShowFrame::kDefaultDisplayTime;
    float transitionTime = SlideShowFrame::kDefaultTransitionTime;
    SlideShowFrame::eTransitionType transitionType = SlideShowFrame::eTransitionType::None;

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("DisplayTime", displayTime);
        visit("TransitionTime", transitionTime);
        visit("TransitionType", transitionType);
    }
};

} // namespace Wicker::GUI
