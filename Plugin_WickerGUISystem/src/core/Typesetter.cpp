#include "core/Typesetter.h"

#include "Wicker/ImageSet.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Wicker::GUI {

Typesetter::Typesetter(const Font& font, const TextLayout& layout)
    : mFont(font), mLayout(layout), mText(layout.text, font.getEncoding()),
      mCharSpacing(static_cast<float>(layout.charSpacing)),
      mLineAdvance((static_cast<float>(layout.lineSpacing) + font.getLineHeight()) * layout.scale),
      mSpaceGlyph(&font.getGlyph(' ')), mSpaceWidth(getAdvance(*mSpaceGlyph)) {}

/// Keeps the characters of a line while it is broken, with their kerning against the one before.
class Typesetter::Placer {
public:
    Placer(const Typesetter& typesetter, std::span<Placed> room)
        : mScale(typesetter.mLayout.scale), mCharSpacing(typesetter.mCharSpacing), mRoom(room.data()),
          mNext(room.data()), mEnd(room.data() + room.size()), mIsLost(room.empty()) {}

    /// Its kerning against the character before it on the line.
    float placeGlyph(const Glyph& glyph, std::size_t end, bool isSpace) {
        const float kerning = glyph.index < mKerning.size() ? mKerning[glyph.index] * mScale : 0;
        mKerning = glyph.kerning;
        keep({&glyph, kerning, (glyph.advance + mCharSpacing) * mScale, end, isSpace});
        return kerning;
    }
    void placeImage(float advance, std::size_t end) {
        mKerning = {};
        keep({nullptr, 0, advance, end, false});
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
};

Typesetter::Line Typesetter::breakLine(std::size_t begin, std::span<Placed> room) const {
    // Copies, which what is kept cannot overwrite as far as the compiler knows.
    const EncodedText text = mText;
    const Font::GlyphMap glyphs = mFont.getGlyphMap();
    const float scale = mLayout.scale;
    const float charSpacing = mCharSpacing;
    const float boxWidth = mLayout.boxSize.x;
    const std::size_t length = text.getTextLength();
    const Glyph& spaceGlyph = *mSpaceGlyph;
    Placer placer(*this, room);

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
                    if (const std::size_t index = countImagesBefore(position);
                        index < mLayout.images.size() && mLayout.images[index].image)
                        advance = getAdvance(mLayout.images[index]);
                    position += character.length;
                    placer.placeImage(advance, position);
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
        const Word word = measureWord(next);
        const unsigned newCount = wordCount + (word.end > next);
        const float newWidth = width + (newCount > 1 ? mSpaceWidth : 0) + word.width;
        isFull = newCount > 1 && newWidth > boxWidth;
        if (isFull)
            break;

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

void Typesetter::align(Line& line, float width) const {
    if (mLayout.horzAlignment == eHorizontalAlignment::Right)
        line.x = mLayout.boxSize.x - width;
    else if (mLayout.horzAlignment == eHorizontalAlignment::Center)
        line.x = (mLayout.boxSize.x - width) / 2;
}

float Typesetter::getTop() const {
    const bool isCentred = mLayout.vertAlignment == eVerticalAlignment::Center;
    if (!isCentred && mLayout.vertAlignment != eVerticalAlignment::Bottom)
        return 0;

    float height = 0;
    for (std::size_t begin = 0; begin < mText.getTextLength(); begin = breakLine(begin).next)
        height = std::trunc(height + mLineAdvance);

    const float room = mLayout.boxSize.y - height;
    const float top = isCentred ? std::round(room / 2) : room;
    return top >= 1 ? top : 0;
}

float Typesetter::advanceTextRun(const Line& line) const {
    const auto ignore = [](const auto&...) {};
    return walk(line, ignore, ignore);
}

std::size_t Typesetter::countImagesBefore(std::size_t position) const {
    std::size_t count = 0;
    for (std::size_t unit = 0; unit < position; unit += mText.getUnitLength())
        count += mText.holdsAt(unit, kImageCharacter);
    return count;
}

float Typesetter::getAdvance(const EmbeddedImageInfo& info) const {
    const float width = static_cast<float>(info.image->width) + 2 * static_cast<float>(info.padding);
    return (width + mCharSpacing) * info.scale * mLayout.scale;
}

} // namespace Wicker::GUI
