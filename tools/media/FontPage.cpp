/*
 * Packs the glyphs into one texture of fixed width and writes it as an uncompressed DDS image. The
 * constructor lays out all cells first, because that decides the height and allocates the pixels,
 * and then paints cell by cell. The outline's width enters twice, as the margin round each glyph
 * and as the distance at which pixelOf looks for ink, and the two must agree or the fade would be
 * cut off.
 */
#include "FontPage.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Media {
namespace {

constexpr int kGap = 1; // keeps filtering away from the neighbouring cell

// Goes to the file byte for byte. Each field is a multiple of four bytes, so there is no padding
// and the whole takes 128 bytes; `size` leaves out the four of `magic`.
struct DdsHeader {
    char magic[4] = {'D', 'D', 'S', ' '};
    uint32_t size = 124;
    uint32_t flags = 0x100f; // capabilities, height, width, pitch and pixel format are given
    uint32_t height = 0;
    uint32_t width = 0;
    uint32_t pitch = 0;
    uint32_t unused[13] = {};
    uint32_t formatSize = 32;
    uint32_t formatFlags = 0x41; // RGB with alpha
    uint32_t compression = 0;
    uint32_t bitsPerPixel = 32;
    uint32_t masks[4] = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
    uint32_t capabilities[5] = {0x1000}; // a plain texture
};

// Expects 0 to 1; a larger share would spill into the next channel when pixelOf shifts it into
// place.
uint32_t toByte(float share) {
    return static_cast<uint32_t>(std::lround(share * 255));
}

} // namespace

FontPage::FontPage(const std::vector<Glyph>& glyphs, int outline) : mOutline(outline) {
    layOut(glyphs);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Cell& cell = mCells[i];
        for (int y = 0; y < cell.height; ++y)
            for (int x = 0; x < cell.width; ++x)
                mPixels[(cell.y + y) * kWidth + cell.x + x] = pixelOf(glyphs[i], cell.left + x, cell.top + y);
    }
}

// All cells share their top and bottom. The GUI rounds the corners of each glyph to whole pixels, and
// scaled text would not keep to its base line if they rounded differently.
void FontPage::layOut(const std::vector<Glyph>& glyphs) {
    // One pixel more than the outline, since the fade still has some weight there.
    const int margin = mOutline + 1;
    // Starting both at 0 keeps the base line within the common span. Tops above it are negative.
    int top = 0;
    int bottom = 0;
    for (const Glyph& glyph : glyphs) {
        top = std::min(top, glyph.top - margin);
        bottom = std::max(bottom, glyph.top + glyph.height + margin);
    }

    Cell cell{.x = kGap, .y = kGap, .height = bottom - top, .top = top};
    for (const Glyph& glyph : glyphs) {
        cell.left = glyph.left - margin;
        cell.width = glyph.width + 2 * margin;
        // Begins a new row when the cell and the gap after it would pass the right edge.
        if (cell.x + cell.width + kGap > kWidth) {
            cell.x = kGap;
            cell.y += cell.height + kGap;
        }
        mCells.push_back(cell);
        cell.x += cell.width + kGap;
    }
    // The height is rounded up to a power of two, so rows that need 150 pixels get 256. Pixels
    // outside the cells stay 0, which is transparent.
    mPixels.resize(kWidth * std::bit_ceil(static_cast<size_t>(cell.y + cell.height + kGap)));
}

uint32_t FontPage::pixelOf(const Glyph& glyph, int x, int y) const {
    constexpr float kFadeWidth = 1.5f;
    const int reach = mOutline + 1;
    float alpha = glyph.coverage(x, y);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // With an outline of 1 the weight is 1 on the pixel itself, 0.83 at a distance of 1,
            // 0.17 at 2, and 0 in the far corners.
            const float weight = (mOutline + 1.25f - std::hypot<float>(dx, dy)) / kFadeWidth;
            alpha = std::max(alpha, glyph.coverage(x + dx, y + dy) * std::clamp(weight, 0.0f, 1.0f));
        }
    }
    // Alpha began at the pixel's own coverage, so the quotient is at most 1. Coverage 0.5 beside a
    // full pixel, with an outline of 1, gives alpha 0.83 and grey 0.6, whose product is 0.5 again.
    const uint32_t grey = alpha > 0 ? toByte(glyph.coverage(x, y) / alpha) : 0;
    return toByte(alpha) << 24 | grey << 16 | grey << 8 | grey;
}

void FontPage::writeDds(std::ostream& out) const {
    const DdsHeader header{
        .height = static_cast<uint32_t>(getHeight()), .width = kWidth, .pitch = kWidth * sizeof(uint32_t)};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(mPixels.data()), mPixels.size() * sizeof(uint32_t));
}

} // namespace Media
