#pragma once

#include "core/Font.h"

#include <optional>
#include <span>
#include <vector>

namespace Wicker::GUI {

/// Breaks one text into lines and moves the pen along them. Lengths are pixels from the box's top left.
///
/// A pen takes the characters of a line in their order, as breaking the line measures them or as walk()
/// hands on those that breaking kept, and keeps its own x. It has
///
///     void onGlyph(const PlacedCharacter&);
///     void onImage(std::optional<std::size_t> index, const PlacedCharacter&); // none: it stands for none
///
/// and for breaking
///
///     Mark mark() const;   // what it has taken so far
///     void rollBack(Mark); // forgets what it took since: a word that goes to the next line
class Typesetter {
public:
    /// Positions are those of bytes in the text.
    struct Line {
        std::size_t begin;
        std::size_t end;
        /// Where the next line begins: past the blank or the line feed that ends this one.
        std::size_t next;
        float x = 0;
        /// What justifying adds to each blank.
        float extraPerSpace = 0;
        /// Its characters, and a blank after them when the line breaks there; until the next line is broken.
        std::span<const PlacedCharacter> placed = {};
    };

    /// Keeps the characters of each line in the room given, which grows to the length of the text.
    Typesetter(const Font& font, const TextLayout& layout, std::vector<PlacedCharacter>& room);

    const EncodedText& getText() const { return mText; }

    /// The line that begins there, aligned, with its characters kept. A word that is wider than the box gets
    /// a line of its own.
    Line breakLine(std::size_t begin);
    /// Hands each character to the pen in place of keeping it, starting at the pen's x whatever the line's
    /// width: for a line aligned to the left, which is then written as it is broken.
    template <class Pen>
    Line breakLine(std::size_t begin, Pen& pen) const;

    float getLineAdvance() const { return mLineAdvance; }
    /// The y of the first line: whole pixels when centred, and never above the box.
    float getTop();

    /// Hands the kept characters of the line that come before its end to the pen.
    template <class Pen>
    void walk(const Line& line, Pen& pen) const;
    /// The x after the line's last character.
    float advanceTextRun(const Line& line) const;

private:
    template <class Pen>
    class LineBreaker;

    void align(Line& line, float width) const;
    /// The inline image that the character 0x07 at that position stands for, if any.
    std::optional<std::size_t> findImage(std::size_t position) const;
    float getAdvance(const Glyph& glyph) const { return (glyph.advance + mCharSpacing) * mLayout.scale; }
    float getAdvance(const EmbeddedImageInfo& info) const;

    const Font& mFont;
    const TextLayout& mLayout;
    std::vector<PlacedCharacter>& mRoom;
    EncodedText mText;
    float mCharSpacing;
    float mLineAdvance;
    const Glyph* mSpaceGlyph;
    float mSpaceWidth;
};

/// Finds where a line ends, word by word, and hands each character to the pen as it measures it.
template <class Pen>
class Typesetter::LineBreaker {
public:
    LineBreaker(const Typesetter& typesetter, Pen& pen)
        : mTypesetter(typesetter), mPen(pen), mText(typesetter.mText),
          mGlyphs(typesetter.mFont.getGlyphMap()), mLength(mText.getTextLength()),
          mScale(typesetter.mLayout.scale), mCharSpacing(typesetter.mCharSpacing),
          mBoxWidth(typesetter.mLayout.boxSize.x), mSpaceWidth(typesetter.mSpaceWidth) {}

    Line breakAt(std::size_t begin) {
        Line line{begin, begin, begin};
        float width = 0;
        unsigned wordCount = 0;
        for (;;) {
            const auto taken = mPen.mark();
            const Word word = measureWord(line.next);
            const unsigned newCount = wordCount + (word.end > line.next ? 1 : 0);
            const float newWidth = width + (newCount > 1 ? mSpaceWidth : 0) + word.width;
            if (newCount > 1 && newWidth > mBoxWidth) {
                mPen.rollBack(taken); // the word starts the next line
                mTypesetter.align(line, width);
                justify(line, width, wordCount);
                return line;
            }
            wordCount = newCount;
            width = newWidth;
            line.end = word.end;
            line.next = line.end < mLength ? line.end + mText.getUnitLength() : line.end; // past the break
            if (!word.endsAtBlank) {
                mTypesetter.align(line, width);
                return line;
            }
            // It belongs to the line when another word follows.
            placeGlyph(*mTypesetter.mSpaceGlyph, line.next, true);
        }
    }

private:
    struct Word {
        std::size_t end;
        float width;
        bool endsAtBlank;
    };

    /// Up to the next blank or line feed, or else the end of the text; as walk() goes.
    Word measureWord(std::size_t position) {
        float width = 0;
        bool hasPrevious = false; // a glyph of the word just before
        while (position < mLength) {
            const Utf8::Character character = mText.getTextChar(position);
            if (character.code <= ' ') [[unlikely]] { // the blank, the line feed, the image character
                if (character.code == ' ' || character.code == '\n')
                    return {position, width, character.code == ' '};
                if (character.code == kImageCharacter) {
                    width += placeImage(position, position + character.length);
                    position += character.length;
                    hasPrevious = false;
                    continue;
                }
            }
            position += character.length;
            const PlacedCharacter placed = placeGlyph(mGlyphs[character.code], position, false);
            width += (hasPrevious ? placed.kerning : 0) + placed.advance;
            hasPrevious = true;
        }
        return {position, width, false};
    }

    PlacedCharacter placeGlyph(const Glyph& glyph, std::size_t end, bool isSpace) {
        const float kerning = glyph.index < mKerning.size() ? mKerning[glyph.index] * mScale : 0;
        mKerning = glyph.kerning;
        const PlacedCharacter placed{&glyph, kerning, (glyph.advance + mCharSpacing) * mScale, end, isSpace};
        mPen.onGlyph(placed);
        return placed;
    }

    /// Returns its advance. One that stands for no image takes no room.
    float placeImage(std::size_t position, std::size_t end) {
        const std::optional<std::size_t> image = mTypesetter.findImage(position);
        const float advance = image ? mTypesetter.getAdvance(mTypesetter.mLayout.images[*image]) : 0;
        mKerning = {};
        mPen.onImage(image, {nullptr, 0, advance, end, false});
        return advance;
    }

    /// Spreads what the line lacks of the box's width over its blanks, when the line breaks within a text.
    void justify(Line& line, float width, unsigned wordCount) const {
        if (mTypesetter.mLayout.horzAlignment == eHorizontalAlignment::Justify && wordCount > 1)
            line.extraPerSpace = (mBoxWidth - width) / static_cast<float>(wordCount - 1);
    }

    const Typesetter& mTypesetter;
    Pen& mPen;
    // Not a copy, whose address decoding a long character takes: that puts the whole of this object into
    // memory, and costs a tenth of writing a text.
    const EncodedText& mText;
    const Font::GlyphMap mGlyphs;
    const std::size_t mLength;
    const float mScale;
    const float mCharSpacing;
    const float mBoxWidth;
    const float mSpaceWidth;
    std::span<const float> mKerning; // of the character placed last, against the one that follows
};

template <class Pen>
Typesetter::Line Typesetter::breakLine(std::size_t begin, Pen& pen) const {
    return LineBreaker<Pen>(*this, pen).breakAt(begin);
}

template <class Pen>
void Typesetter::walk(const Line& line, Pen& pen) const {
    std::size_t position = line.begin; // of the character
    for (PlacedCharacter character : line.placed) {
        if (position >= line.end)
            return;
        if (character.glyph) {
            character.advance += character.isSpace ? line.extraPerSpace : 0;
            pen.onGlyph(character);
        } else {
            pen.onImage(findImage(position), character);
        }
        position = character.end;
    }
}

} // namespace Wicker::GUI
