/*
 * Loads a face with FreeType and turns its characters into coverage values. FreeType draws into
 * one slot that the next load reuses, so render copies the pixels out. It also turns the vertical
 * axis round, as FreeType counts upwards and Glyph downwards.
 */
#include "Typeface.h"

#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

namespace Media {
namespace {

// FreeType gives outlines and kerning in 64ths of a pixel, and linear advances in 65536ths.
constexpr double kOutlineUnitsPerPixel = 64;
constexpr double kAdvanceUnitsPerPixel = 65536;

void require(FT_Error error, const std::string& what) {
    if (error)
        throw std::runtime_error("cannot " + what + " (FreeType error " + std::to_string(error) + ")");
}

} // namespace

// Places outside the bitmap count as empty, which lets FontPage look past a glyph's edges for its
// outline.
float Glyph::coverage(int x, int y) const {
    x -= left;
    y -= top;
    return x >= 0 && x < width && y >= 0 && y < height ? pixels[y * width + x] : 0;
}

Typeface::Typeface(const FontRecipe& recipe) : mEmbolden(recipe.embolden) {
    FT_Library library = nullptr;
    require(FT_Init_FreeType(&library), "start");
    // Handed over before the next step can throw, so the library is released even if the face
    // cannot be opened. That also frees the face.
    mLibrary.reset(library);
    require(FT_New_Face(library, recipe.typeface.c_str(), 0, &mFace), "open " + recipe.typeface);
    require(FT_Set_Pixel_Sizes(mFace, 0, recipe.size), "scale " + recipe.typeface);
}

// Index 0 is the glyph for missing characters.
bool Typeface::has(int character) const {
    return FT_Get_Char_Index(mFace, character) != 0;
}

Glyph Typeface::render(int character) const {
    const std::string what = "render character " + std::to_string(character);
    // Embedded bitmaps are refused because the emboldening below needs an outline.
    require(FT_Load_Char(mFace, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_NO_BITMAP),
            what);
    const FT_GlyphSlot slot = mFace->glyph;
    // An embolden of 0.2 becomes 13 units across and 6 in height. It must come before rendering,
    // which replaces the outline with a bitmap.
    const FT_Pos strength = std::lround(mEmbolden * kOutlineUnitsPerPixel);
    require(FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2), what);
    require(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL), what);

    Glyph glyph{
        .character = character,
        .left = slot->bitmap_left,
        .top = -slot->bitmap_top,
        .width = static_cast<int>(slot->bitmap.width),
        .height = static_cast<int>(slot->bitmap.rows),
        .advance = static_cast<int>(std::lround(slot->linearHoriAdvance / kAdvanceUnitsPerPixel + mEmbolden)),
        .pixels = {}};
    // Rows are `pitch` bytes apart, which can be more than the width.
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.pixels.push_back(slot->bitmap.buffer[y * slot->bitmap.pitch + x] / 255.0f);
    return glyph;
}

// Rounded to whole pixels, so -20 units become 0 and -40 become -1.
int Typeface::kerning(int first, int second) const {
    FT_Vector amount{};
    FT_Get_Kerning(mFace, FT_Get_Char_Index(mFace, first), FT_Get_Char_Index(mFace, second),
                   FT_KERNING_UNFITTED, &amount);
    return static_cast<int>(std::lround(amount.x / kOutlineUnitsPerPixel));
}

} // namespace Media
