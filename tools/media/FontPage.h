#pragma once

#include "Typeface.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace Media {

/// The texture of a bitmap font: white glyphs with a black outline that fades outwards. Drawn as it is, it
/// gives outlined text; red times alpha is the bare glyph, and alpha alone the shape of the outline.
class FontPage {
public:
    /// Where a glyph lies on the page, and that rectangle's place from the pen on the base line.
    struct Cell {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    static constexpr int kWidth = 1024;

    FontPage(const std::vector<Glyph>& glyphs, int outline);

    /// One for each glyph, in their order.
    const std::vector<Cell>& getCells() const { return mCells; }
    int getHeight() const { return static_cast<int>(mPixels.size()) / kWidth; }

    void writeDds(std::ostream& out) const;

private:
    void layOut(const std::vector<Glyph>& glyphs);
    uint32_t pixelOf(const Glyph& glyph, int x, int y) const;

    int mOutline;
    std::vector<Cell> mCells;
    std::vector<uint32_t> mPixels; // ARGB
};

} // namespace Media
