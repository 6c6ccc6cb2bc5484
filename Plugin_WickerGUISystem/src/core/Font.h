#pragma once

#include "Loom/ObjectName.h"
#include "Wicker/MaterialData.h"
#include "Wicker/TextMarkup.h"
#include "core/EncodedText.h"

#include <OgreVector.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Wicker::GUI {

class Matrix2D;
struct Vertex;

/// One character of a font, in pixels of its page.
struct Glyph {
    Ogre::Vector2 source{0, 0};
    Ogre::Vector2 size{0, 0};
    /// From the pen to the top left corner.
    Ogre::Vector2 offset{0, 0};
    float advance = 0;
    /// Left, top, right and bottom in texture coordinates, shifted by kTexelShift.
    std::array<float, 4> uvs{};

    /// Its place among the font's glyphs.
    std::uint32_t index = 0;
    /// It takes room and shows nothing, as a space does, so that it needs no quad.
    bool blank = false;
    /// By the index of the glyph that follows, in pixels.
    std::vector<float> kerning = {};

    float getKerning(const Glyph& next) const {
        return next.index < kerning.size() ? kerning[next.index] : 0;
    }
};

/// A character of a line as breaking the line found it, so that writing it need not look at it again.
struct PlacedCharacter {
    /// Null for an inline image.
    const Glyph* glyph;
    /// Against the character before it on the line.
    float kerning;
    float advance;
    /// The byte position after it.
    std::size_t end;
    /// A blank between two words, which justifying widens.
    bool isSpace;
};

/// A text and all that decides where its characters go. Lengths are in pixels.
struct TextLayout {
    std::string_view text;
    std::span<const EmbeddedImageInfo> images;
    Ogre::Vector2 boxSize;
    eHorizontalAlignment horzAlignment;
    eVerticalAlignment vertAlignment;
    float scale;
    int lineSpacing;
    int charSpacing;
};

/// How a text that is laid out gets onto the screen.
struct TextPaint {
    /// The top left corner of the box, before the transform.
    Ogre::Vector2 origin;
    const Matrix2D& transform;
    /// A vertex colour.
    std::uint32_t colour;
    std::span<const TextEffect* const> effects;
};

/// A bitmap font with one page. Texts wrap at blanks.
class Font {
public:
    /// Reads a ".fnt" resource in the text form. The page's texture is not loaded yet.
    void load(const std::string& fileName);

    /// The file's "face", with '_' for each blank.
    const Loom::ObjectName& getName() const { return mName; }
    MaterialData* getMaterialData() { return &mPage; }
    const Ogre::Vector2& getPageSize() const { return mPageSize; }
    float getLineHeight() const { return mLineHeight; }

    /// How it reads texts. The GUI leaves it at UTF-8, which mark-up and typing presume.
    void setEncoding(TextEncoding encoding) { mEncoding = encoding; }
    TextEncoding getEncoding() const { return mEncoding; }

    /// The default glyph for a character that the font lacks.
    const Glyph& getGlyph(char32_t character) const { return mGlyphs[getGlyphIndex(character)]; }

    /// The glyphs by character, as a value that a loop over a text holds.
    struct GlyphMap {
        const Glyph* glyphs;
        const std::uint32_t* indices;
        std::size_t characterCount;

        const Glyph& operator[](char32_t character) const {
            if (character < kIndexedAlways) [[likely]]
                return glyphs[indices[character]];
            return glyphs[character < characterCount ? indices[character] : kDefaultGlyph];
        }
    };
    GlyphMap getGlyphMap() const { return {mGlyphs.data(), mGlyphIndices.data(), mGlyphIndices.size()}; }

    /// Writes a quad for each glyph, at most one a byte, and returns their number. Writes one for each
    /// inline image too, in its own place.
    unsigned renderText(const TextLayout& layout, const TextPaint& paint, Vertex* glyphQuads,
                        Vertex* imageQuads) const;
    /// Where in the box a caret stands that has so many bytes before it.
    Ogre::Vector2 measureText(const TextLayout& layout, std::size_t caretIndex) const;

private:
    friend class FontLoader;

    static constexpr std::uint32_t kDefaultGlyph = 0;
    /// The characters of a byte, which most texts are made of.
    static constexpr std::size_t kIndexedAlways = 256;

    std::uint32_t getGlyphIndex(char32_t character) const {
        return character < mGlyphIndices.size() ? mGlyphIndices[character] : kDefaultGlyph;
    }

    Loom::ObjectName mName;
    MaterialData mPage;
    Ogre::Vector2 mPageSize{1, 1};
    float mLineHeight = 0;
    TextEncoding mEncoding = TextEncoding::Utf8;
    std::vector<Glyph> mGlyphs = {Glyph()};
    std::vector<std::uint32_t> mGlyphIndices =
        std::vector<std::uint32_t>(kIndexedAlways, kDefaultGlyph); // by character
    /// Room for the characters of a line of the text that is being laid out. Kept from text to text, so
    /// that it grows to the longest text once; a font lays out one text at a time.
    mutable std::vector<PlacedCharacter> mLineCharacters;
};

} // namespace Wicker::GUI
