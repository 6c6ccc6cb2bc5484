/*
 * Sets up the line breaking of a text, aligns its lines and finds the height at which the first
 * one starts. The lines share one room for their characters, so breaking a line overwrites those
 * of the line before. Whatever needs a line's characters, such as advanceTextRun(), must therefore
 * run before the next call of the breakLine() that keeps them, and getTop() makes such calls too.
 */
#include "core/Typesetter.h"

#include "Wicker/ImageSet.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>

namespace Wicker::GUI {
namespace {

/// Keeps the characters of a line in a room that has a place for each byte of the text from the line's
/// start on, as the line has at most a character a byte and the blank after it is one of them.
class Keeper {
public:
    explicit Keeper(std::span<PlacedCharacter> room)
        : mFirst(room.data()), mNext(mFirst), mEnd(mFirst + room.size()) {}

    void onGlyph(const PlacedCharacter& character) { keep(character); }
    void onImage(std::optional<std::size_t>, const PlacedCharacter& character) { keep(character); }
    PlacedCharacter* mark() const { return mNext; }
    // Nothing is erased: the next characters overwrite those behind the mark.
    void rollBack(PlacedCharacter* next) { mNext = next; }
    std::span<const PlacedCharacter> getKept() const { return {mFirst, mNext}; }

private:
    void keep(const PlacedCharacter& character) {
        assert(mNext != mEnd);
        *mNext++ = character;
    }

    PlacedCharacter* mFirst;
    PlacedCharacter* mNext;
    PlacedCharacter* mEnd;
};

/// Only moves along.
struct Advancer {
    float x;

    void onGlyph(const PlacedCharacter& character) { x += character.kerning + character.advance; }
    void onImage(std::optional<std::size_t>, const PlacedCharacter& character) { x += character.advance; }
};

} // namespace

// The font, the layout and the room are held by reference and must outlive this object. The width
// of the blank comes last, as getAdvance() reads the character spacing and the layout's scale.
Typesetter::Typesetter(const Font& font, const TextLayout& layout, std::vector<PlacedCharacter>& room)
    : mFont(font), mLayout(layout), mRoom(room), mText(layout.text, font.getEncoding()),
      mCharSpacing(static_cast<float>(layout.charSpacing)),
      mLineAdvance((static_cast<float>(layout.lineSpacing) + font.getLineHeight()) * layout.scale),
      mSpaceGlyph(&font.getGlyph(' ')), mSpaceWidth(getAdvance(*mSpaceGlyph)) {
    // The room never shrinks, so it can serve text after text without a new allocation. Growing it
    // may move it, which leaves spans of lines kept in it earlier dangling.
    if (mRoom.size() < mText.getTextLength())
        mRoom.resize(mText.getTextLength());
}

Typesetter::Line Typesetter::breakLine(std::size_t begin) {
    Keeper keeper(std::span<PlacedCharacter>(mRoom).first(mText.getTextLength() - begin));
    Line line = breakLine(begin, keeper);
    line.placed = keeper.getKept();
    return line;
}

// Left and justified lines keep their x of 0. A word wider than the box gives a negative x: a
// width of 120 in a box of 100 starts at -20 on the right and at -10 when centred.
void Typesetter::align(Line& line, float width) const {
    if (mLayout.horzAlignment == eHorizontalAlignment::Right)
        line.x = mLayout.boxSize.x - width;
    else if (mLayout.horzAlignment == eHorizontalAlignment::Center)
        line.x = (mLayout.boxSize.x - width) / 2;
}

float Typesetter::getTop() {
    const bool isCentred = mLayout.vertAlignment == eVerticalAlignment::Center;
    if (!isCentred && mLayout.vertAlignment != eVerticalAlignment::Bottom)
        return 0;

    float height = 0;
    // Each sum is cut to whole pixels: three lines with an advance of 18.6 give 18, 36 and 54. In
    // a box 100 high that leaves 46, so the text starts at 46 at the bottom and at 23 when
    // centred.
    for (std::size_t begin = 0; begin < mText.getTextLength(); begin = breakLine(begin).next)
        height = std::trunc(height + mLineAdvance);

    const float room = mLayout.boxSize.y - height;
    const float top = isCentred ? std::round(room / 2) : room;
    return top >= 1 ? top : 0;
}

float Typesetter::advanceTextRun(const Line& line) const {
    Advancer advancer{line.x};
    walk(line, advancer);
    return advancer.x;
}

std::optional<std::size_t> Typesetter::findImage(std::size_t position) const {
    std::size_t index = 0;
    // Images are matched by order: the count of image characters before the position is the index.
    // An entry without an image still takes up its index, so those after it keep theirs.
    for (std::size_t unit = 0; unit < position; unit += mText.getUnitLength())
        index += mText.holdsAt(unit, kImageCharacter) ? 1 : 0;
    if (index < mLayout.images.size() && mLayout.images[index].image)
        return index;
    return std::nullopt;
}

float Typesetter::getAdvance(const EmbeddedImageInfo& info) const {
    // The padding counts on both sides: 16 pixels with a padding of 2 and a spacing of 1 are 21
    // before scaling.
    const float width = static_cast<float>(info.image->width) + 2 * static_cast<float>(info.padding);
    return (width + mCharSpacing) * info.scale * mLayout.scale;
}

} // namespace Wicker::GUI
