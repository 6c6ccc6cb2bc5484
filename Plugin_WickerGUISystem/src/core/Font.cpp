#include "core/Font.h"

#include "Loom/ResourceLoader.h"
#include "Wicker/GUIRenderOperationData.h"
#include "Wicker/ImageSet.h"
#include "Wicker/Matrix2D.h"
#include "core/FontLoader.h"
#include "core/Typesetter.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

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
inline float snap(float coordinate) {
    constexpr float kTieBreaker = 1.0f / 512;
    constexpr float kWithoutFraction = 3 << 22; // a float of this size holds whole numbers only
    return coordinate + kTieBreaker + kWithoutFraction - kWithoutFraction;
}

inline Ogre::Vector2 snap(Ogre::Vector2 point) {
    return {snap(point.x), snap(point.y)};
}

inline void writeQuad(Vertex* out, const Corners& points, const Corners& uvs, std::uint32_t colour) {
    const auto write = [&](std::size_t corner) {
        *out++ = {points[corner].x, points[corner].y, kVertexDepth, colour, uvs[corner].x, uvs[corner].y};
    };
    write(0), write(1), write(2);
    write(3), write(0), write(2);
}

/// Four floats, which the compiler keeps in one register.
using Float4 [[gnu::vector_size(16)]] = float;

// The numbers of snap(), for four coordinates at a time.
constexpr Float4 kTieBreakers{1.0f / 512, 1.0f / 512, 1.0f / 512, 1.0f / 512};
constexpr Float4 kWithoutFractions{3 << 22, 3 << 22, 3 << 22, 3 << 22};

/// The quad that writeQuad() gives for an upright rectangle in one colour, as nine stores of four floats.
/// The edges and the texture coordinates come as left, top, right and bottom; the z and the colour as
/// z, colour, z, colour.
inline void writeRectangle(Vertex* out, Float4 edges, Float4 uvs, Float4 depthAndColour) {
    static_assert(sizeof(Vertex) == 6 * sizeof(float) && offsetof(Vertex, colour) == 3 * sizeof(float));
    const auto put = [bytes = reinterpret_cast<unsigned char*>(out)](std::size_t index, Float4 floats) {
        std::memcpy(bytes + index * sizeof(Float4), &floats, sizeof(Float4));
    };
    // Top left, top right, bottom right, bottom left, top left, bottom right.
    const Float4 topLeft = __builtin_shufflevector(edges, depthAndColour, 0, 1, 4, 5);
    put(0, topLeft);
    put(1, __builtin_shufflevector(uvs, edges, 0, 1, 6, 5));
    put(2, __builtin_shufflevector(depthAndColour, uvs, 0, 1, 6, 5));
    put(3, __builtin_shufflevector(edges, depthAndColour, 2, 3, 4, 5));
    put(4, __builtin_shufflevector(uvs, edges, 2, 3, 4, 7));
    put(5, __builtin_shufflevector(depthAndColour, uvs, 0, 1, 4, 7));
    put(6, topLeft);
    put(7, __builtin_shufflevector(uvs, edges, 0, 1, 6, 7));
    put(8, __builtin_shufflevector(depthAndColour, uvs, 0, 1, 6, 7));
}

bool onlyScalesAndMoves(const Matrix2D& transform) {
    const Ogre::Vector2 scale = transform.getScale();
    const Ogre::Vector2 translation = transform.getTranslation();
    return transform == Matrix2D(scale.x, 0, translation.x, 0, scale.y, translation.y, 0, 0, 1);
}

/// Makes the quads of one text.
class QuadWriter {
public:
    QuadWriter(const Font& font, const TextLayout& layout, const TextPaint& paint, float top)
        : mFont(font), mLayout(layout), mPaint(paint), mTop(top), mScale(layout.scale),
          mIsLowered(layout.vertAlignment != eVerticalAlignment::Top),
          mKeepsRectangles(paint.effects.empty() && onlyScalesAndMoves(paint.transform)) {
        const auto colour = std::bit_cast<float>(paint.colour);
        const Ogre::Vector2 scale = paint.transform.getScale();
        const Ogre::Vector2 translation = paint.transform.getTranslation();
        mUprightScale = Float4{scale.x, scale.y, scale.x, scale.y};
        mUprightTranslation = Float4{translation.x, translation.y, translation.x, translation.y};
        mDepthAndColour = Float4{kVertexDepth, colour, kVertexDepth, colour};
        mDrop = Float4{0, top, 0, top};
        mScales = Float4{layout.scale, layout.scale, layout.scale, layout.scale};
    }

    /// Upright rectangles at the top of the box: the glyphs of most texts.
    bool isPlain() const { return mKeepsRectangles && !mIsLowered; }

    /// Returns where the next quad goes. Plain, when isPlain() is known.
    template <bool kPlain>
    [[gnu::always_inline]] Vertex* writeGlyph(Vertex* out, const Glyph& glyph, const Ogre::Vector2& pen,
                                              std::size_t position) const {
        if (glyph.blank)
            return out;
        const float scale = mScale;
        if (kPlain || mKeepsRectangles) [[likely]] {
            static_assert(offsetof(Glyph, offset) == offsetof(Glyph, size) + sizeof(Ogre::Vector2));
            Float4 sizeAndOffset;
            std::memcpy(&sizeAndOffset, &glyph.size, sizeof sizeAndOffset);
            sizeAndOffset *= mScales;
            // Right from left and bottom from top, as the corners are found below.
            const Float4 topLeft = Float4{pen.x, pen.y, pen.x, pen.y} +
                                   __builtin_shufflevector(sizeAndOffset, sizeAndOffset, 2, 3, 2, 3);
            Float4 edges = topLeft + __builtin_shufflevector(sizeAndOffset, Float4{}, 4, 5, 0, 1);
            if (!kPlain && mIsLowered)
                edges = snapRectangle(edges) + mDrop;
            Float4 uvs;
            std::memcpy(&uvs, glyph.uvs.data(), sizeof uvs);
            writeRectangle(out, snapRectangle(edges * mUprightScale + mUprightTranslation), uvs,
                           mDepthAndColour);
        } else {
            std::uint32_t colour = mPaint.colour;
            const Corners corners =
                moveEach(applyTextEffects(static_cast<int>(position),
                                          cornersOf(pen + glyph.offset * scale, glyph.size * scale), colour),
                         [this](auto corner) { return toScreen(corner); });
            writeQuad(out, corners,
                      cornersBetween({glyph.uvs[0], glyph.uvs[1]}, {glyph.uvs[2], glyph.uvs[3]}), colour);
        }
        return out + kVerticesPerQuad;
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
    /// As snap(), with the numbers kept at hand: the compiler would build them anew for each glyph.
    [[gnu::always_inline]] Float4 snapRectangle(Float4 edges) const {
        return edges + mTieBreakers + mWithoutFractions - mWithoutFractions;
    }

    Ogre::Vector2 toScreen(Ogre::Vector2 point) const {
        if (mIsLowered)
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
    // Copies, which the vertices that are written cannot change as far as the compiler knows.
    float mTop;
    float mScale;
    bool mIsLowered;       // aligned to the middle or the bottom of the box
    bool mKeepsRectangles; // two corners of a glyph then decide the others
    // For the rectangles, each twice: for the left and top edge, and for the right and bottom one.
    Float4 mUprightScale;
    Float4 mUprightTranslation;
    Float4 mDepthAndColour;
    Float4 mDrop;
    Float4 mScales;
    Float4 mTieBreakers = kTieBreakers;
    Float4 mWithoutFractions = kWithoutFractions;
};

/// Writes the characters of a line as the typesetter breaks it; plainly, when Plain is std::true_type.
template <class Plain, class WriteGlyph, class OnImage>
struct LinePen {
    static constexpr bool kWrites = true;
    float x;
    WriteGlyph& writeGlyph;
    OnImage& writeImage;
    Vertex*& out;

    [[gnu::always_inline]] void onGlyph(const Glyph& glyph, float at, std::size_t end) {
        writeGlyph(Plain(), glyph, at, end);
    }
    void onImage(std::size_t index, float at) { writeImage(index, at); }
    Vertex* mark() const { return out; }
    void rollBack(Vertex* written) { out = written; }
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

    Vertex* out = glyphQuads;
    float y = paint.origin.y;
    // Into each loop over the characters, which it is most of.
    const auto writeGlyph = [&](auto plain, const Glyph& glyph, float x, std::size_t position)
        __attribute__((always_inline)) {
        out = writer.writeGlyph<decltype(plain)::value>(out, glyph, {x, y}, position);
    };
    const auto onGlyph = [&](const Glyph& glyph, float x, std::size_t position)
        __attribute__((always_inline)) {
        writeGlyph(std::false_type(), glyph, x, position);
    };
    const auto onImage = [&](std::size_t index, float x) {
        writer.writeImage(imageQuads + index * kVerticesPerQuad, layout.images[index], {x, y});
    };

    // A line aligned to the left starts where the box does, and is written while it is broken.
    const bool isWrittenAtOnce = layout.horzAlignment == eHorizontalAlignment::Left;

    // Room for the characters of most lines; a longer one is read again as it is written.
    std::array<Typesetter::Placed, 256> placed;
    for (std::size_t begin = 0; begin < typesetter.getText().getTextLength();
         y += typesetter.getLineAdvance()) {
        if (isWrittenAtOnce && writer.isPlain()) {
            LinePen<std::true_type, decltype(writeGlyph), decltype(onImage)> pen{paint.origin.x, writeGlyph,
                                                                                 onImage, out};
            begin = typesetter.breakLine(begin, {}, pen).next;
            continue;
        }
        if (isWrittenAtOnce) {
            LinePen<std::false_type, decltype(writeGlyph), decltype(onImage)> pen{paint.origin.x, writeGlyph,
                                                                                  onImage, out};
            begin = typesetter.breakLine(begin, {}, pen).next;
            continue;
        }
        Typesetter::Line line = typesetter.breakLine(begin, placed);
        line.x += paint.origin.x;
        typesetter.walk(line, onGlyph, onImage);
        begin = line.next;
    }
    return static_cast<unsigned>((out - glyphQuads) / kVerticesPerQuad);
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
