#pragma once

#include "FontRecipe.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <vector>

namespace Media {

/// A character as pixels. Its place is measured from the pen on the base line, y downwards.
struct Glyph {
    int character = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<float> pixels;

    /// How much of a pixel is ink, 0 to 1; any place may be asked for.
    float coverage(int x, int y) const;
};

/// A FreeType face at the size and weight of a recipe.
class Typeface {
public:
    explicit Typeface(const FontRecipe& recipe);

    bool has(int character) const;
    Glyph render(int character) const;
    int kerning(int first, int second) const;

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> mLibrary{nullptr, FT_Done_FreeType};
    FT_Face mFace = nullptr; // owned by the library
    double mEmbolden;
};

} // namespace Media
