#pragma once

#include "Wicker/ImageSet.h"
#include "Wicker/TextEffect.h"
#include "Wicker/TextStyle.h"

#include <string>
#include <vector>

namespace Wicker::GUI {

/// Stands for the next inline image in a shown text.
inline constexpr char kImageCharacter = '\x07';

/// A picture in a line of text.
struct EmbeddedImageInfo {
    /// Null once its set is destroyed.
    ImageRef image;
    /// Pixels on its left and on its right.
    int padding = 0;
    int yOffset = 0;
    float scale = 1;
    /// Against the line.
    eVerticalAlignment alignment = eVerticalAlignment::Center;
};

/// What the tags of a text say:
///
///     Hello <fx type=anim_y amplitude=3 frequency=2 offsetFactor=0.1>World</fx>!
///     <fx type=color color=FFFF0000>Danger</fx>
///     Press <img image=key image_set=icons padding=4 align=bottom yOffset=-1 scale=0.5> to go on.
struct TextMarkup {
    std::vector<TextEffect> effects;
    /// One for each kImageCharacter, in order.
    std::vector<EmbeddedImageInfo> images;

    /// Takes the tags out of the text. A tag that cannot be followed is dropped; a '<' or '>' that belongs to
    /// no tag stays.
    static TextMarkup extractFrom(std::string& text);
};

} // namespace Wicker::GUI
