#include "core/Typesetter.h"

#include "Wicker/ImageSet.h"

#include <algorithm>
#include <cmath>

namespace Wicker::GUI {

Typesetter::Typesetter(const Font& font, const TextLayout& layout)
    : mFont(font), mLayout(layout), mText(layout.text, font.getEncoding()),
      mCharSpacing(static_cast<float>(layout.charSpacing)),
      mLineAdvance((static_cast<float>(layout.lineSpacing) + font.getLineHeight()) * layout.scale),
      mSpaceWidth(getAdvance(font.getGlyph(' '))) {}

Typesetter::Line Typesetter::breakLine(std::size_t begin) const {
    const std::size_t length = mText.getTextLength();

    Line line{begin, begin, begin};
    float width = 0;
    unsigned wordCount = 0;
    bool isFull = false;
    do {
        const Word word = measureWord(line.next);
        const unsigned newCount = wordCount + (word.end > line.next);
        const float newWidth = width + (newCount > 1 ? mSpaceWidth : 0) + word.width;
        isFull = newCount > 1 && newWidth > mLayout.boxSize.x;
        if (isFull)
            break;

        wordCount = newCount;
        width = newWidth;
        line.end = word.end;
        line.next = std::min(word.end + mText.getUnitLength(), length);
    } while (line.end < length && !mText.holdsAt(line.end, '\n'));

    align(line, width);
    if (mLayout.horzAlignment == eHorizontalAlignment::Justify && isFull && wordCount > 1)
        line.extraPerSpace = (mLayout.boxSize.x - width) / static_cast<float>(wordCount - 1);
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

Typesetter::Word Typesetter::measureWord(std::size_t begin) const {
    // As walk() goes, but it finds the end on the way.
    const EncodedText text = mText;
    const Font::GlyphMap glyphs = mFont.getGlyphMap();
    const float scale = mLayout.scale;
    const float charSpacing = mCharSpacing;

    float x = 0;
    const Glyph* previous = nullptr;
    std::size_t position = begin;
    for (; position < text.getTextLength();) {
        const Utf8::Character character = text.getTextChar(position);
        if (character.code == ' ' || character.code == '\n')
            break;
        if (character.code == kImageCharacter) [[unlikely]] {
            if (const std::size_t index = countImagesBefore(position);
                index < mLayout.images.size() && mLayout.images[index].image)
                x += getAdvance(mLayout.images[index]);
            previous = nullptr;
        } else {
            const Glyph& glyph = glyphs[character.code];
            if (previous)
                x += previous->getKerning(glyph) * scale;
            x += (glyph.advance + charSpacing) * scale;
            previous = &glyph;
        }
        position += character.length;
    }
    return {position, x};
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
