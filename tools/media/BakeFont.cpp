// Usage: bake-font RECIPE FONT.fnt PAGE.dds
// The font's face is named after FONT.

#include "FontPage.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace Media {
namespace {

constexpr int kReplacement = -1;
constexpr int kNoBreakSpace = 0xa0;

// Both ends belong to a range, so 0x20 to 0x7e gives 95 characters. The ranges must not overlap,
// or a character would be listed twice.
constexpr std::pair<int, int> kCharacterRanges[] = {
    {0x20, 0x7e},     {0xa0, 0xff},     // Latin-1
    {0x2013, 0x2014},                   // dashes
    {0x2018, 0x201a}, {0x201c, 0x201e}, // quotation marks
    {0x2022, 0x2022}, {0x2026, 0x2026}, // bullet, ellipsis
};

// The order of the result matters: the page lays out its cells in the same order, and writeGlyphs
// pairs the two by index.
std::vector<Glyph> renderGlyphs(const Typeface& typeface) {
    std::vector<Glyph> glyphs;
    const auto add = [&](int character, int drawnAs) {
        glyphs.push_back(typeface.render(drawnAs));
        glyphs.back().character = character;
    };
    // Added without asking the face. If it has no question mark, FreeType loads the face's own
    // missing-character glyph.
    add(kReplacement, '?');
    for (const auto& [first, last] : kCharacterRanges) {
        for (int character = first; character <= last; ++character) {
            // Drawn as a plain space but listed under its own id, so it is there even when the
            // face maps nothing to 0xa0.
            const int drawnAs = character == kNoBreakSpace ? ' ' : character;
            if (typeface.has(drawnAs))
                add(character, drawnAs);
        }
    }
    return glyphs;
}

// Cells include the margin for the outline, while the advance does not. `yoffset` counts from the
// top of the line: with a base of 14, a cell whose top is -12 from the base line gets 2.
void writeGlyphs(std::ostream& out, const std::vector<Glyph>& glyphs, const FontPage& page, int base) {
    out << "chars count=" << glyphs.size() << '\n';
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const FontPage::Cell& cell = page.getCells()[i];
        out << "char id=" << glyphs[i].character << " x=" << cell.x << " y=" << cell.y
            << " width=" << cell.width << " height=" << cell.height << " xoffset=" << cell.left
            << " yoffset=" << base + cell.top << " xadvance=" << glyphs[i].advance << " page=0 chnl=15\n";
    }
}

// Tries each ordered pair, a glyph with itself included, as AV and VA may differ. Pairs that round
// to 0 are left out.
void writeKerning(std::ostream& out, const std::vector<Glyph>& glyphs, const Typeface& typeface) {
    for (const Glyph& first : glyphs)
        for (const Glyph& second : glyphs)
            if (const int amount = typeface.kerning(first.character, second.character))
                out << "kerning first=" << first.character << " second=" << second.character
                    << " amount=" << amount << '\n';
}

void bake(const FontRecipe& recipe, const std::filesystem::path& fontPath,
          const std::filesystem::path& pagePath) {
    const Typeface typeface(recipe);
    const std::vector<Glyph> glyphs = renderGlyphs(typeface);
    const FontPage page(glyphs, recipe.outline);

    // Opening a file empties it, so this waits until the recipe is read and all glyphs are drawn;
    // an error up to here leaves earlier output as it was.
    std::ofstream pageFile(pagePath, std::ios::binary);
    page.writeDds(pageFile);

    // A path is written in double quotes.
    std::ofstream font(fontPath);
    font << "info face=" << fontPath.stem() << " size=" << recipe.size << " outline=" << recipe.outline
         << '\n';
    font << "common lineHeight=" << recipe.line << " base=" << recipe.base << " scaleW=" << FontPage::kWidth
         << " scaleH=" << page.getHeight() << " pages=1 packed=0\n";
    font << "page id=0 file=" << pagePath.filename() << '\n';
    writeGlyphs(font, glyphs, page, recipe.base);
    writeKerning(font, glyphs, typeface);

    // A stream that could not be opened or written stays in a failed state, so this one test also
    // covers the steps above. Flushing first brings out errors that buffered data would otherwise
    // hide until the destructors, which cannot report them.
    if (!font.flush() || !pageFile.flush())
        throw std::runtime_error("cannot write " + fontPath.string() + " and its page");
}

} // namespace
} // namespace Media

int main(int argc, char** argv) try {
    if (argc != 4)
        throw std::runtime_error("usage: bake-font RECIPE FONT.fnt PAGE.dds");
    Media::bake(Media::FontRecipe::read(argv[1]), argv[2], argv[3]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
