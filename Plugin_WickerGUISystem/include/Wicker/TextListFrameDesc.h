#pragma once

#include "Wicker/TextFrameDesc.h"

namespace Wicker::GUI {

/// Neither the entries nor their size nor the scroll speed are stored.
class TextListFrameDesc : public DerivedDesc<TextListFrameDesc, TextFrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "TextListFrame";
};

} // namespace Wicker::GUI
