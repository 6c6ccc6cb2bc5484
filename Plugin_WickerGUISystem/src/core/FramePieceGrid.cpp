/*
 * Draws a frame's background as rows of three image pieces and hands back the grid's outer
 * corners. Each row lies between two neighbouring lines, whose points are transformed and then
 * shared by the quads of that row.
 */
#include "Wicker/Frame.h"
#include "Wicker/ImageSet.h"
#include "Wicker/System.h"
#include "core/ShapeQuads.h"

namespace Wicker::GUI {

Frame::Corners Frame::queuePieceGrid(std::span<const GridLine> lines, std::span<const Image* const> pieces) {
    constexpr int kColumns = 3;
    constexpr int kBelow = kColumns + 1; // from a point to the one below it

    // Points 0 to 3 lie on the upper line and 4 to 7 on the lower, so the middle piece, with p =
    // 1, has the corners 1, 2, 5 and 6.
    std::array<Ogre::Vector2, 2 * kBelow> points; // those above and below one row
    const auto place = [&](const GridLine& line, int first) {
        const auto x = static_cast<float>(mRectangle.absLeft());
        const float y = static_cast<float>(mRectangle.absTop()) + line.y;
        for (const float offset :
             {0.0f, line.left, line.left + line.middle, line.left + line.middle + line.right})
            points[first++] = _getTransform().transform({x + offset, y});
    };

    const std::uint32_t colour = packColour(getDerivedBackgroundColor());
    // N lines bound N - 1 rows, and pieces must hold three entries for each row, null where
    // nothing is drawn.
    for (std::size_t row = 0; row + 1 < lines.size(); ++row) {
        place(lines[row], 0);
        place(lines[row + 1], kBelow);
        for (int p = 0; p < kColumns; ++p) {
            const Image* piece = pieces[row * kColumns + p];
            if (!piece)
                continue;
            MaterialData* material = _getOverrideMaterialData();
            if (!material)
                material = piece->owner->getDeclaredMaterialData();
            Vertex* vertices = System::getInstance().addQuads(getBatchState(material, Ogre::FO_POINT));
            writeQuadToBuffer(vertices, points.data(), piece, colour,
                              {p, p + 1, p + kBelow, p + kBelow, p + 1, p + kBelow + 1});
        }
    }

    // The lower half still holds the last line from the loop, so only the upper half is placed
    // anew. This needs at least two lines.
    place(lines.front(), 0);
    return {points[0], points[kColumns], points[kBelow + kColumns], points[kBelow]};
}

} // namespace Wicker::GUI
