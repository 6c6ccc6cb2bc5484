#pragma once

#include "core/Font.h"

#include <span>

namespace Wicker::GUI {

/// Breaks one text into lines and moves the pen along them. Lengths are pixels from the box's top left.
class Typesetter {
public:
    /// A character as breaking its line found it, so that walking the line need not look at it again.
    struct Placed {
        /// Null for an inline image.
        const Glyph* glyph;
        /// Against the character before it on the line.
        float kerning;
        /// With what justifying adds to a blank.
        float advance;
        /// The byte position after it.
        std::size_t end;
        bool isSpace;
    };

    /// Positions are those of bytes in the text.
    struct Line {
        std::size_t begin;
        std::size_t end;
        /// Where the next line begins: past the blank or the line feed that ends this one.
        std::size_t next;
        float x = 0;
        /// What justifying adds to each blank.
        float extraPerSpace = 0;
        /// Its characters, when there was room to keep them all.
        std::span<const Placed> placed = {};
        bool isPlaced = false;
    };

    Typesetter(const Font& font, const TextLayout& layout);

    const EncodedText& getText() const { return mText; }

    /// The line that begins there, aligned. A word that is wider than the box gets a line of its own. Keeps
    /// its characters in the room given, when they fit.
    Line breakLine(std::size_t begin, std::span<Placed> room = {}) const;
    float getLineAdvance() const { return mLineAdvance; }
    /// The y of the first line: whole pixels when centred, and never above the box.
    float getTop() const;

    /// Calls onGlyph(glyph, x, position after it) or onImage(index, x) for each character of the line, and
    /// returns the x after the last.
    template <class OnGlyph, class OnImage>
    float walk(const Line& line, OnGlyph&& onGlyph, OnImage&& onImage) const;
    /// The x after the line's last character.
    float advanceTextRun(const Line& line) const;

private:
    class Placer;

    template <class OnGlyph, class OnImage>
    float walkPlaced(const Line& line, OnGlyph&& onGlyph, OnImage&& onImage) const;
    void align(Line& line, float width) const;
    std::size_t countImagesBefore(std::size_t position) const;
    float getAdvance(const Glyph& glyph) const { return (glyph.advance + mCharSpacing) * mLayout.scale; }
    float getAdvance(const EmbeddedImageInfo& info) const;

    const Font& mFont;
    const TextLayout& mLayout;
    EncodedText mText;
    float mCharSpacing;
    float mLineAdvance;
    const Glyph* mSpaceGlyph;
    float mSpaceWidth;
};

template <class OnGlyph, class OnImage>
float Typesetter::walk(const Line& line, OnGlyph&& onGlyph, OnImage&& onImage) const {
    if (line.isPlaced)
        return walkPlaced(line, onGlyph, onImage);

    // Copies, which what the callbacks write cannot overwrite as far as the compiler knows.
    const EncodedText text = mText;
    const Font::GlyphMap glyphs = mFont.getGlyphMap();
    const float scale = mLayout.scale;
    const float charSpacing = mCharSpacing;
    const float extraPerSpace = line.extraPerSpace;

    float x = line.x;
    const Glyph* previous = nullptr;
    for (std::size_t position = line.begin; position < line.end;) {
        const Utf8::Character character = text.getTextChar(position);
        if (character.code == kImageCharacter) [[unlikely]] {
            // One that stands for no image takes no room.
            if (const std::size_t index = countImagesBefore(position);
                index < mLayout.images.size() && mLayout.images[index].image) {
                onImage(index, x);
                x += getAdvance(mLayout.images[index]);
            }
            previous = nullptr;
        } else {
            const Glyph& glyph = glyphs[character.code];
            if (previous)
                x += previous->getKerning(glyph) * scale;
            onGlyph(glyph, x, position + character.length);
            x += (glyph.advance + charSpacing) * scale + (character.code == ' ' ? extraPerSpace : 0);
            previous = &glyph;
        }
        position += character.length;
    }
    return x;
}

template <class OnGlyph, class OnImage>
float Typesetter::walkPlaced(const Line& line, OnGlyph&& onGlyph, OnImage&& onImage) const {
    const unsigned unitLength = mText.getUnitLength();

    float x = line.x;
    for (const Placed& character : line.placed) {
        if (!character.glyph) [[unlikely]] {
            if (const std::size_t index = countImagesBefore(character.end - unitLength);
                index < mLayout.images.size() && mLayout.images[index].image)
                onImage(index, x);
        } else {
            x += character.kerning;
            onGlyph(*character.glyph, x, character.end);
        }
        x += character.advance;
    }
    return x;
}

} // namespace Wicker::GUI
