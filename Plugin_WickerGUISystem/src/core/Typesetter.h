#pragma once

#include "core/Font.h"

#include <optional>
#include <span>
#include <utility>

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

    /// What a line's characters go to as it is broken: nothing.
    struct NoPen {
        static constexpr bool kWrites = false;
        int mark() const { return 0; }
        void rollBack(int) const {}
    };

    /// The line that begins there, aligned. A word that is wider than the box gets a line of its own. Keeps
    /// its characters in the room given, when they fit.
    Line breakLine(std::size_t begin, std::span<Placed> room = {}) const {
        NoPen pen;
        return breakLine(begin, room, pen);
    }
    /// Hands each character to the pen as walk() would, but while it measures them, where the line starts
    /// at the pen's x whatever its width: when it is aligned to the left. The pen has
    ///
    ///     static constexpr bool kWrites = true;
    ///     float x;
    ///     void onGlyph(const Glyph& glyph, float x, std::size_t positionAfterIt);
    ///     void onImage(std::size_t index, float x);
    ///     Mark mark();          // what it has written so far
    ///     void rollBack(Mark);  // forgets what it has written since, for a word that starts the next line
    template <class Pen>
    Line breakLine(std::size_t begin, std::span<Placed> room, Pen& pen) const;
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
    template <class Pen>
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

/// Keeps the characters of a line while it is broken, with their kerning against the one before, or hands
/// them to the pen.
template <class Pen>
class Typesetter::Placer {
public:
    Placer(const Typesetter& typesetter, std::span<Placed> room, Pen& pen)
        : mScale(typesetter.mLayout.scale), mCharSpacing(typesetter.mCharSpacing), mRoom(room.data()),
          mNext(room.data()), mEnd(room.data() + room.size()), mIsLost(room.empty()), mPen(pen) {
        if constexpr (Pen::kWrites)
            mPenX = pen.x;
    }

    /// Its kerning against the character before it on the line.
    [[gnu::always_inline]] float placeGlyph(const Glyph& glyph, std::size_t end, bool isSpace) {
        const float kerning = glyph.index < mKerning.size() ? mKerning[glyph.index] * mScale : 0;
        const float advance = (glyph.advance + mCharSpacing) * mScale;
        mKerning = glyph.kerning;
        if constexpr (Pen::kWrites) {
            mPenX += kerning;
            mPen.onGlyph(glyph, mPenX, end);
            mPenX += advance;
        } else {
            keep({&glyph, kerning, advance, end, isSpace});
        }
        return kerning;
    }
    /// Its index, when it stands for one.
    void placeImage(float advance, std::size_t end, std::optional<std::size_t> image) {
        mKerning = {};
        if constexpr (Pen::kWrites) {
            if (image) {
                mPen.onImage(*image, mPenX);
                mPenX += advance;
            }
        } else {
            keep({nullptr, 0, advance, end, false});
        }
    }

    /// How many have been placed so far, and whether they all found room.
    std::pair<std::size_t, bool> getCount() const {
        return {mIsLost ? 0 : static_cast<std::size_t>(mNext - mRoom), !mIsLost};
    }

private:
    void keep(const Placed& character) {
        if (mNext < mEnd)
            *mNext++ = character;
        else
            mIsLost = true;
    }

    // Copies, which what is kept cannot overwrite as far as the compiler knows.
    float mScale;
    float mCharSpacing;
    Placed* mRoom;
    Placed* mNext;
    Placed* mEnd;
    bool mIsLost;
    std::span<const float> mKerning; // against the last character kept
    Pen& mPen;
    float mPenX = 0; // a copy, which what the pen writes cannot overwrite as far as the compiler knows
};

template <class Pen>
Typesetter::Line Typesetter::breakLine(std::size_t begin, std::span<Placed> room, Pen& pen) const {
    // Copies, which what is kept cannot overwrite as far as the compiler knows.
    const EncodedText text = mText;
    const Font::GlyphMap glyphs = mFont.getGlyphMap();
    const float scale = mLayout.scale;
    const float charSpacing = mCharSpacing;
    const float boxWidth = mLayout.boxSize.x;
    const std::size_t length = text.getTextLength();
    const Glyph& spaceGlyph = *mSpaceGlyph;
    Placer<Pen> placer(*this, room, pen);

    struct Word {
        std::size_t end;
        float width;
        bool endsAtBlank;
    };
    // Up to the next blank or line feed, or else the end of the text; as walk() goes.
    const auto measureWord = [&](std::size_t position) -> Word {
        float x = 0;
        bool hasPrevious = false; // a glyph of the word just before
        while (position < length) {
            const Utf8::Character character = text.getTextChar(position);
            if (character.code <= ' ') [[unlikely]] {
                if (character.code == ' ' || character.code == '\n')
                    return {position, x, character.code == ' '};
                if (character.code == kImageCharacter) {
                    float advance = 0;
                    std::optional<std::size_t> image;
                    if (const std::size_t index = countImagesBefore(position);
                        index < mLayout.images.size() && mLayout.images[index].image) {
                        advance = getAdvance(mLayout.images[index]);
                        image = index;
                    }
                    position += character.length;
                    placer.placeImage(advance, position, image);
                    x += advance;
                    hasPrevious = false;
                    continue;
                }
            }
            const Glyph& glyph = glyphs[character.code];
            position += character.length;
            const float kerning = placer.placeGlyph(glyph, position, false);
            if (hasPrevious)
                x += kerning;
            x += (glyph.advance + charSpacing) * scale;
            hasPrevious = true;
        }
        return {position, x, false};
    };

    // The line as far as it has been found, in locals that what is kept cannot overwrite.
    std::size_t end = begin;
    std::size_t next = begin;
    std::pair<std::size_t, bool> placed;
    float width = 0;
    unsigned wordCount = 0;
    bool isFull = false;
    for (;;) {
        const auto written = pen.mark();
        const Word word = measureWord(next);
        const unsigned newCount = wordCount + (word.end > next);
        const float newWidth = width + (newCount > 1 ? mSpaceWidth : 0) + word.width;
        isFull = newCount > 1 && newWidth > boxWidth;
        if (isFull) {
            pen.rollBack(written); // the word starts the next line
            break;
        }

        wordCount = newCount;
        width = newWidth;
        end = word.end;
        next = end < length ? end + text.getUnitLength() : end; // past a blank or a line feed
        placed = placer.getCount();
        if (!word.endsAtBlank)
            break;
        // It belongs to the line when another word follows.
        placer.placeGlyph(spaceGlyph, next, true);
    }

    const auto [placedCount, isPlaced] = placed;
    Line line{begin, end, next};
    line.placed = {room.data(), placedCount};
    line.isPlaced = isPlaced;
    align(line, width);
    if (mLayout.horzAlignment == eHorizontalAlignment::Justify && isFull && wordCount > 1) {
        line.extraPerSpace = (boxWidth - width) / static_cast<float>(wordCount - 1);
        for (Placed& character : room.first(placedCount))
            if (character.isSpace)
                character.advance += line.extraPerSpace;
    }
    return line;
}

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
