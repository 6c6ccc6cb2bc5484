/*
 * Describes a simple button with FrameDesc's fields alone, under its own type name.
 */
#pragma once

#include "Wicker/FrameDesc.h"

namespace Wicker::GUI {

class SimpleButtonDesc : public DerivedDesc<SimpleButtonDesc, FrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "SimpleButton";
};

} // namespace Wicker::GUI
