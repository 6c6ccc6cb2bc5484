// A ".fnt" file, read as the GUI reads each font at start-up, and then used to lay out and draw texts.

#include "support/FuzzGame.h"

#include "Wicker/GUIRenderOperationData.h"
#include "Wicker/Matrix2D.h"
#include "core/Font.h"
#include "core/FontLoader.h"

#include <vector>

using namespace Wicker::GUI;

namespace {

/// Plain letters, Latin-1, a line break, long words that must wrap and a character that no font has.
constexpr const char* kTexts[] = {
    "The key is under the mat.",
    "Gr\xC3\xBC\xC3\x9F"
    "e, \xC3\xA9t\xC3\xA9 \xC2\xBF\xC3\xBF?\nNext line \xE2\x82\xAC",
    "Averylongwordthatdoesnotfitintoanyline and then some more words to wrap",
    "",
};

constexpr eHorizontalAlignment kHorizontal[] = {eHorizontalAlignment::Left, eHorizontalAlignment::Justify,
                                                eHorizontalAlignment::Right};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::get();
    Font font;
    FontLoader(font).load(FuzzGame::text(data, size));

    for (const std::string_view text : kTexts) {
        for (const eHorizontalAlignment alignment : kHorizontal) {
            const TextLayout layout{.text = text,
                                    .images = {},
                                    .boxSize = {120, 60},
                                    .horzAlignment = alignment,
                                    .vertAlignment = eVerticalAlignment::Center,
                                    .scale = 1.5f,
                                    .lineSpacing = 2,
                                    .charSpacing = 1};
            const TextPaint paint{
                .origin = {10, 20}, .transform = Matrix2D::IDENTITY, .colour = 0xFFFFFFFF, .effects = {}};
            std::vector<Vertex> glyphs((text.size() + 1) * kVerticesPerQuad);
            font.renderText(layout, paint, glyphs.data(), nullptr);
            for (std::size_t caret = 0; caret <= text.size(); ++caret)
                font.measureText(layout, caret);
        }
    }
    return 0;
}
