/*
 * Adds a button's state bits to what the description of a text frame holds.
 */
#pragma once

#include "Wicker/TextFrameDesc.h"

namespace Wicker::GUI {

class ButtonDesc : public DerivedDesc<ButtonDesc, TextFrameDesc> {
public:
    static inline const Loom::ObjectName TypeName = "Button";

    // Separate bits, so that hovered and pushed together make 3.
    enum StateFlags : unsigned { Hovered = 1, Pushed = 2 };

    unsigned buttonState = 0;

    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("ButtonState", buttonState);
    }
};

} // namespace Wicker::GUI
