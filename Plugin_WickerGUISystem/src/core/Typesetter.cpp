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
