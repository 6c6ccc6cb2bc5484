/*
 * Adds only a type name; fields and defaults come from the text frame description.
 */
#pragma once

#include "Wicker/TextFrameDesc.h"

namespace Wicker::GUI {

class TextInputFrameDesc : public DerivedDesc<TextInputFrameDesc, TextFrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "TextInputFrame";
};

} // namespace Wicker::GUI
