/*
 * Gives the plain frame description a type name of its own, without new fields.
 */
#pragma once

#include "Wicker/FrameDesc.h"

namespace Wicker::GUI {

class WidgetDesc : public DerivedDesc<WidgetDesc, FrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "Widget";
};

} // namespace Wicker::GUI
