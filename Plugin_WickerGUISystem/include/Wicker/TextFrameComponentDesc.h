/*
 * Joins the fields of an image frame component with those of a text frame description, the latter
 * under prefixed keys.
 */
#pragma once

#include "Wicker/FrameComponentDescBase.h"
#include "Wicker/TextFrameDesc.h"

namespace Wicker::GUI {

class TextFrameComponentDesc : public ImageFrameComponentDesc<TextFrameComponentDesc, TextFrameDesc> {
public:
    /// The character spacing is not stored.
    template <class Visit>
    void forEachField(Visit&& visit) {
        ImageFrameComponentDesc::forEachField(visit);
        frameDesc.forEachField([&](const char* key, auto& field) {
            // Comparing as string_view compares the characters; two const char pointers would
            // compare addresses.
            if (std::string_view(key) != "CharSpacing")
                prefixed(visit)(key, field);
        });
    }
};

} // namespace Wicker::GUI
