#pragma once

#include "Wicker/FrameDesc.h"

namespace Wicker::GUI {

/// The content frame is stored as a child like any other; setContentFrame makes it the content again.
class ScrollableFrameDesc : public DerivedDesc<ScrollableFrameDesc, FrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "ScrollableFrame";
};

} // namespace Wicker::GUI
