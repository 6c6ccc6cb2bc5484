#include "core/Font.h"

#include "Loom/ResourceLoader.h"
#include "Wicker/GUIRenderOperationData.h"
#include "Wicker/ImageSet.h"
#include "Wicker/Matrix2D.h"
#include "core/FontLoader.h"
#include "core/Typesetter.h"

#include <array>

namespace Wicker::GUI {
namespace {

/// Top left, top right, bottom right, bottom left.
using Corners = std::array<Ogre::Vector2, 4>;

inline Corners cornersBetween(Ogre::Vector2 topLeft, Ogre::Vector2 bottomRight) {
    return {topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}};
}

inline Corners cornersOf(Ogre::Vector2 topLeft, Ogre::Vector2 size) {
    return cornersBetween(topLeft, topLeft + size);
}

template <class Function>
inline Corners moveEach(const Corners& corners, Function&& move) {
    return {move(corners[0]), move(corners[1]), move(corners[2]), move(corners[3])};
}

/// To the nearest pixel, where a glyph is sharp; halves go up. Several times faster than std::floor.
inline Ogre::Vector2 snap(Ogre::Vector2 point) {
    constexpr float kTieBreaker = 1.0f / 512;
    constexpr float kWithoutFraction = 3 << 22; // a float of this size holds whole numbers only
    return point + kTieBreaker + kWithoutFraction - kWithoutFraction;
}

inline void writeQuad(Vertex* out, const Corners& points, const Corners& uvs, std::uint32_t colour) {
    const auto write = [&](std::size_t corner) {
        *out++ = {points[corner].x, points[corner].y, kVertexDepth, colour, uvs[corner].x, uvs[corner].y};
    };
    write(0), write(1), write(2);
    write(3), write(0), write(2);
}

bool onlyScalesAndMoves(const Matrix2D& transform) {
    Matrix2D upright;
    upright.makeTransform(transform.getTranslation(), transform.getScale(), Ogre::Radian(0));
    return upright == transform;
}

/// Makes the quads of one text.
class QuadWriter {
public:
    QuadWriter(const Font& font, const TextLayout& layout, const TextPaint& paint, float top)
        : mFont(font), mLayout(layout), mPaint(paint), mTop(top), mTexelSize(1 / font.getPageSize()),
          mKeepsRectangles(paint.effects.empty() && onlyScalesAndMoves(paint.transform)) {}

    void writeGlyph(Vertex* out, const Glyph& glyph, const Ogre::Vector2& pen, std::size_t position) const {
        Corners corners = cornersOf(pen + glyph.offset * mLayout.scale, glyph.size * mLayout.scale);
        std::uint32_t colour = mPaint.colour;
        if (mKeepsRectangles)
            corners = cornersBetween(toScreen(corners[0]), toScreen(corners[2]));
        else
            corners = moveEach(applyTextEffects(static_cast<int>(position), corners, colour),
                               [this](auto corner) { return toScreen(corner); });

        const Corners uvs = cornersOf((glyph.source + kTexelShift) * mTexelSize, glyph.size * mTexelSize);
        writeQuad(out, corners, uvs, colour);
    }

    /// In its own colours, and untouched by the effects.
    void writeImage(Vertex* out, const EmbeddedImageInfo& info, const Ogre::Vector2& pen) const {
        constexpr std::uint32_t kWhite = 0x00FFFFFF;

        const Image& image = *info.image;
        const float scale = info.scale * mLayout.scale;
        const Ogre::Vector2 size(static_cast<float>(image.width), static_cast<float>(image.height));
        const Ogre::Vector2 offset(static_cast<float>(info.padding), static_cast<float>(info.yOffset));
        const Ogre::Vector2 drop(0, mTop + getDropInLine(info));

        Corners corners = cornersOf(pen + offset * scale + drop, size * scale);
        for (Ogre::Vector2& corner : corners)
            corner = mPaint.transform.transform(corner);
        const Ogre::Vector2 uv(image.leftU, image.topV);
        writeQuad(out, corners, cornersOf(uv, Ogre::Vector2(image.rightU, image.bottomV) - uv),
                  mPaint.colour | kWhite);
    }

private:
    [[gnu::always_inline]] Ogre::Vector2 toScreen(Ogre::Vector2 point) const {
        if (mLayout.vertAlignment != eVerticalAlignment::Top)
            point = snap(point) + Ogre::Vector2(0, mTop);
        return snap(mPaint.transform.transform(point));
    }

    Corners applyTextEffects(int position, Corners corners, std::uint32_t& colour) const {
        for (const TextEffect* effect : mPaint.effects)
            if (effect->covers(position))
                for (Ogre::Vector2& corner : corners)
                    effect->apply(corner, colour);
        return corners;
    }

    float getDropInLine(const EmbeddedImageInfo& info) const {
        if (info.alignment == eVerticalAlignment::Top)
            return 0;
        const float height = static_cast<float>(info.image->height) * info.scale;
        const float room = (mFont.getLineHeight() * mLayout.scale - height) * mLayout.scale;
        return info.alignment == eVerticalAlignment::Center ? room / 2 : room;
    }

    const Font& mFont;
    const TextLayout& mLayout;
    const TextPaint& mPaint;
    float mTop;
    Ogre::Vector2 mTexelSize;
    bool mKeepsRectangles; // two corners of a glyph then decide the others
};

} // namespace

void Font::load(const std::string& fileName) {
    FontLoader(*this).load(Loom::OgreResourceLoader().loadRawData(fileName));
}

unsigned Font::renderText(const TextLayout& layout, const TextPaint& paint, Vertex* glyphQuads,
                          Vertex* imageQuads) const {
    const Typesetter typesetter(*this, layout);
    const QuadWriter writer(*this, layout, paint, typesetter.getTop());

    // An image whose character has been edited away keeps a quad without an area.
    std::fill_n(imageQuads, layout.images.size() * kVerticesPerQuad, Vertex{});

    unsigned glyphCount = 0;
    float y = paint.origin.y;
    const auto onGlyph = [&](const Glyph& glyph, float x, std::size_t position) {
        if (glyph.blank)
            return;
        writer.writeGlyph(glyphQuads + glyphCount++ * kVerticesPerQuad, glyph, {x, y}, position);
    };
    const auto onImage = [&](std::size_t index, float x) {
        writer.writeImage(imageQuads + index * kVerticesPerQuad, layout.images[index], {x, y});
    };

    for (std::size_t begin = 0; begin < typesetter.getText().getTextLength();
         y += typesetter.getLineAdvance()) {
        Typesetter::Line line = typesetter.breakLine(begin);
        line.x += paint.origin.x;
        typesetter.walk(line, onGlyph, onImage);
        begin = line.next;
    }
    return glyphCount;
}

Ogre::Vector2 Font::measureText(const TextLayout& layout, std::size_t caretIndex) const {
    const Typesetter typesetter(*this, layout);
    const EncodedText& text = typesetter.getText();
    caretIndex = std::min(caretIndex - caretIndex % text.getUnitLength(), text.getTextLength());

    // Where a line breaks, the caret stands at the start of the next one, where the next character goes.
    const std::size_t length = text.getTextLength();
    float y = typesetter.getTop();
    Typesetter::Line line = typesetter.breakLine(0);
    for (; line.next < caretIndex || (line.next == caretIndex && caretIndex < length);
         y += typesetter.getLineAdvance())
        line = typesetter.breakLine(line.next);

    if (caretIndex > 0 && text.holdsAt(caretIndex - text.getUnitLength(), '\n'))
        return {0, caretIndex < length ? y : y + typesetter.getLineAdvance()};
    line.end = std::min(line.end, caretIndex);
    return {typesetter.advanceTextRun(line), y};
}

} // namespace Wicker::GUI
