#pragma once

#include "Loom/Units.h"

namespace Loom {

/// What GUI windows are laid out against.
struct GUIAlignmentHelper {
    /// The window size that the game's screens are drawn for.
    static inline Rect2D GlobalNativeResolution{1280, 960};
    /// The scale of a GUI window that is meant to keep its size. Sheets scale themselves, so it is 1.
    static inline float GlobalScaleFactor = 1;
};

} // namespace Loom
