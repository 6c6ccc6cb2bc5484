#pragma once

#include <string>

namespace Media {

/// How to make a bitmap font, read from words such as these. All lengths are in pixels.
///
///     typeface /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf   # a comment
///     size 14  line 18  base 14  outline 1  embolden 0.2
struct FontRecipe {
    std::string typeface;
    int size = 0; ///< of the em
    int line = 0; ///< from one line of text to the next
    int base = 0; ///< from the top of a line down to its base line
    int outline = 1;
    double embolden = 0; ///< added to the width of every stroke

    /// Throws an error that names the file and the line.
    static FontRecipe read(const std::string& path);
};

} // namespace Media
