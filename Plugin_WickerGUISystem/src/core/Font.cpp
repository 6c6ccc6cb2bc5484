/*
 * Turns a laid out text into textured quads and finds where a caret stands in it. For drawing, the
 * Typesetter breaks the text into lines and feeds the characters to a QuadPen, which keeps the
 * pen's place and has a QuadWriter write four vertices for each visible glyph. Glyphs go one after
 * another, while each image has a quad of its own, chosen by its index. Texts that are merely
 * scaled and moved take a quick path on whole rectangles; the others are worked out corner by
 * corner. Measuring uses the same line breaking, so the caret agrees with what is drawn.
 */
#include "core/Font.h"

#include "Loom/ResourceLoader.h"
#include "Wicker/GUIRenderOperationData.h"
#include "Wicker/ImageSet.h"
#include "Wicker/Matrix2D.h"
#include "core/FontLoader.h"
#include "core/TextQuads.h"
#include "core/Typesetter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

namespace Wicker::GUI {
namespace {

inline Corners cornersOf(Ogre::Vector2 topLeft, Ogre::Vector2 size) {
    return cornersBetween(topLeft, topLeft + size);
}

template <class Function>
inline Corners moveEach(const Corners& corners, Function&& move) {
    return {move(corners[0]), move(corners[1]), move(corners[2]), move(corners[3])};
}

// Builds a matrix from the scale and translation alone and compares. A turn, a shear or a changed
// last row makes the two differ, and then two corners no longer decide a glyph's rectangle.
bool onlyScalesAndMoves(const Matrix2D& transform) {
    const Ogre::Vector2 scale = transform.getScale();
    const Ogre::Vector2 translation = transform.getTranslation();
    return transform == Matrix2D(scale.x, 0, translation.x, 0, scale.y, translation.y, 0, 0, 1);
}

/// Makes the quads of one text.
class QuadWriter {
public:
    // Works out once what is the same for each glyph of the text. The font, layout and paint are
    // held by reference and must outlive the writer.
    QuadWriter(const Font& font, const TextLayout& layout, const TextPaint& paint, float top)
        : mFont(font), mLayout(layout), mPaint(paint), mTop(top), mScale(layout.scale),
          mIsLowered(layout.vertAlignment != eVerticalAlignment::Top),
          mKeepsRectangles(paint.effects.empty() && onlyScalesAndMoves(paint.transform)) {
        const Ogre::Vector2 scale = paint.transform.getScale();
        const Ogre::Vector2 translation = paint.transform.getTranslation();
        mUprightScale = Float4{scale.x, scale.y, scale.x, scale.y};
        mUprightTranslation = Float4{translation.x, translation.y, translation.x, translation.y};
        mDepthAndColour = depthAndColour(paint.colour);
        // Added to left, top, right and bottom in that order, so the two vertical edges move and
        // the others stay.
        mDrop = Float4{0, top, 0, top};
        mScales = Float4{layout.scale, layout.scale, layout.scale, layout.scale};
    }

    /// Upright rectangles at the top of the box: the glyphs of most texts.
    bool isPlain() const { return mKeepsRectangles && !mIsLowered; }

    /// Returns where the next quad goes. Plain, when isPlain() is known.
    template <bool kPlain>
    Vertex* writeGlyph(Vertex* out, const Glyph& glyph, const Ogre::Vector2& pen,
                       std::size_t position) const {
        // A blank glyph takes no quad, so there can be fewer quads than characters.
        if (glyph.blank)
            return out;
        // In the plain version the condition is known when compiling, so the test costs nothing
        // for each glyph.
        if (kPlain || mKeepsRectangles) [[likely]]
            writeUprightGlyph<kPlain>(out, glyph, pen);
        else
            writeMovedGlyph(out, glyph, pen, position);
        return out + kVerticesPerQuad;
    }

    /// In its own colours, and untouched by the effects.
    void writeImage(Vertex* out, std::size_t index, const Ogre::Vector2& pen) const {
        constexpr std::uint32_t kWhite = 0x00FFFFFF;

        const EmbeddedImageInfo& info = mLayout.images[index];
        const Image& image = *info.image;
        const float scale = info.scale * mLayout.scale;
        const Ogre::Vector2 size(static_cast<float>(image.width), static_cast<float>(image.height));
        const Ogre::Vector2 offset(static_cast<float>(info.padding), static_cast<float>(info.yOffset));
        const Ogre::Vector2 drop(0, mTop + getDropInLine(info));

        Corners corners = cornersOf(pen + offset * scale + drop, size * scale);
        // An image follows the transform corner by corner, so it turns along with its text.
        for (Ogre::Vector2& corner : corners)
            corner = mPaint.transform.transform(corner);
        const Ogre::Vector2 uv(image.leftU, image.topV);
        // The lower three bytes are set to white and the top one stays the text's: 0x80102030
        // becomes 0x80FFFFFF.
        writeQuad(out, corners, cornersOf(uv, Ogre::Vector2(image.rightU, image.bottomV) - uv),
                  mPaint.colour | kWhite);
    }

private:
    /// Four floats at a time.
    template <bool kPlain>
    void writeUprightGlyph(Vertex* out, const Glyph& glyph, const Ogre::Vector2& pen) const {
        // The copy below reads size and offset as one run of four floats, which needs the offset
        // to lie right behind the size.
        static_assert(offsetof(Glyph, offset) == offsetof(Glyph, size) + sizeof(Ogre::Vector2));
        Float4 sizeAndOffset;
        std::memcpy(&sizeAndOffset, &glyph.size, sizeof sizeAndOffset);
        sizeAndOffset *= mScales;
        // Right from left and bottom from top, as the corners are found below.
        const Float4 topLeft = Float4{pen.x, pen.y, pen.x, pen.y} +
                               __builtin_shufflevector(sizeAndOffset, sizeAndOffset, 2, 3, 2, 3);
        // Indices 4 and 5 take zeros from the second vector, so the size is added to the right and
        // bottom edges alone. Pen 10, 20 with size 8, 12, offset 1, 2 and scale 1 gives the edges
        // 11, 22, 19, 34.
        Float4 edges = topLeft + __builtin_shufflevector(sizeAndOffset, Float4{}, 4, 5, 0, 1);
        if (!kPlain && mIsLowered)
            edges = snap(edges) + mDrop;
        Float4 uvs;
        std::memcpy(&uvs, glyph.uvs.data(), sizeof uvs);
        writeRectangle(out, snap(edges * mUprightScale + mUprightTranslation), uvs, mDepthAndColour);
    }

    /// Corner by corner, as the effects and the transform take each.
    void writeMovedGlyph(Vertex* out, const Glyph& glyph, const Ogre::Vector2& pen,
                         std::size_t position) const {
        // A copy for this glyph, which the effects may change without colouring the next one.
        std::uint32_t colour = mPaint.colour;
        // The effects see the corners before the transform and before the drop to the text's top.
        const Corners corners =
            moveEach(applyTextEffects(static_cast<int>(position),
                                      cornersOf(pen + glyph.offset * mScale, glyph.size * mScale), colour),
                     [this](auto corner) { return toScreen(corner); });
        writeQuad(out, corners, cornersBetween({glyph.uvs[0], glyph.uvs[1]}, {glyph.uvs[2], glyph.uvs[3]}),
                  colour);
    }

    Ogre::Vector2 toScreen(Ogre::Vector2 point) const {
        if (mIsLowered)
            point = snap(point) + Ogre::Vector2(0, mTop);
        return snap(mPaint.transform.transform(point));
    }

    // Effects run in the order of the list, each on the corners and colour that the one before
    // left.
    Corners applyTextEffects(int position, Corners corners, std::uint32_t& colour) const {
        for (const TextEffect* effect : mPaint.effects)
            if (effect->covers(position))
                for (Ogre::Vector2& corner : corners)
                    effect->apply(corner, colour);
        return corners;
    }

    // How far an image is lowered within its line: not at all for Top, by half the room for
    // Center, by all of it for Bottom.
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
    float mScale;
    bool mIsLowered;       // aligned to the middle or the bottom of the box
    bool mKeepsRectangles; // two corners of a glyph then decide the others
    // For the rectangles, each twice: for the left and top edge, and for the right and bottom one.
    Float4 mUprightScale;
    Float4 mUprightTranslation;
    Float4 mDepthAndColour;
    Float4 mDrop;
    Float4 mScales;
};

/// Writes the quads of the characters that it takes; plainly, when isPlain() is known.
template <bool kPlain>
class QuadPen {
public:
    QuadPen(const QuadWriter& writer, Vertex* glyphQuads, Vertex* imageQuads)
        : mWriter(writer), mOut(glyphQuads), mImageQuads(imageQuads) {}

    // writeLines sets x at the start of each line and moves y on after it.
    float x = 0;
    float y = 0;

    // Kerning shifts this glyph, so it is added before the quad is written; the advance counts for
    // the next one. The effects are asked about the character's end, not its start.
    void onGlyph(const PlacedCharacter& character) {
        x += character.kerning;
        mOut = mWriter.writeGlyph<kPlain>(mOut, *character.glyph, {x, y}, character.end);
        x += character.advance;
    }
    // Without an index no quad is written, but the pen still moves on. Since the index gives the
    // place, an image written twice lands on the same quad.
    void onImage(std::optional<std::size_t> index, const PlacedCharacter& character) {
        if (index)
            mWriter.writeImage(mImageQuads + *index * kVerticesPerQuad, *index, {x, y});
        x += character.advance;
    }
    Vertex* mark() const { return mOut; }
    // Glyph quads behind the mark get overwritten or fall out of the final count. x is not
    // restored, since a line written at once starts by setting it.
    void rollBack(Vertex* out) { mOut = out; }

private:
    const QuadWriter& mWriter;
    Vertex* mOut;
    Vertex* mImageQuads;
};

/// Returns where the glyph quads end.
template <bool kPlain>
Vertex* writeLines(Typesetter& typesetter, const QuadWriter& writer, const TextLayout& layout,
                   const TextPaint& paint, Vertex* glyphQuads, Vertex* imageQuads) {
    // A line aligned to the left starts where the box does, and is written as it is broken.
    const bool isWrittenAtOnce = layout.horzAlignment == eHorizontalAlignment::Left;

    QuadPen<kPlain> pen(writer, glyphQuads, imageQuads);
    pen.y = paint.origin.y;
    // An empty text runs no line, and the result is glyphQuads itself.
    for (std::size_t begin = 0; begin < typesetter.getText().getTextLength();
         pen.y += typesetter.getLineAdvance()) {
        if (isWrittenAtOnce) {
            pen.x = paint.origin.x;
            begin = typesetter.breakLine(begin, pen).next;
        } else {
            // The start of a centred or right-aligned line depends on its width, so the line is
            // broken first and walked a second time to write it.
            const Typesetter::Line line = typesetter.breakLine(begin);
            pen.x = paint.origin.x + line.x;
            typesetter.walk(line, pen);
            begin = line.next;
        }
    }
    return pen.mark();
}

} // namespace

void Font::load(const std::string& fileName) {
    FontLoader(*this).load(Loom::OgreResourceLoader().loadRawData(fileName));
}

// The caller provides room for a quad per visible glyph at glyphQuads, and for one per image of
// the layout at imageQuads. The count returned is that of the glyph quads alone.
unsigned Font::renderText(const TextLayout& layout, const TextPaint& paint, Vertex* glyphQuads,
                          Vertex* imageQuads) const {
    Typesetter typesetter(*this, layout, mLineCharacters);
    const QuadWriter writer(*this, layout, paint, typesetter.getTop());

    // An image whose character has been edited away keeps a quad without an area.
    std::fill_n(imageQuads, layout.images.size() * kVerticesPerQuad, Vertex{});

    // Asked once for the whole text, so that the loop over the glyphs is compiled separately for
    // the plain case.
    Vertex* const end = writer.isPlain()
                            ? writeLines<true>(typesetter, writer, layout, paint, glyphQuads, imageQuads)
                            : writeLines<false>(typesetter, writer, layout, paint, glyphQuads, imageQuads);
    return static_cast<unsigned>((end - glyphQuads) / kVerticesPerQuad);
}

// The caret index counts bytes. The result is relative to the box, without the origin that
// renderText adds.
Ogre::Vector2 Font::measureText(const TextLayout& layout, std::size_t caretIndex) const {
    Typesetter typesetter(*this, layout, mLineCharacters);
    const EncodedText& text = typesetter.getText();
    // Rounded down to the start of a unit and then held within the text: in UTF-16, index 5
    // becomes 4.
    caretIndex = std::min(caretIndex - caretIndex % text.getUnitLength(), text.getTextLength());

    // Where a line breaks, the caret stands at the start of the next one, where the next character goes.
    const std::size_t length = text.getTextLength();
    float y = typesetter.getTop();
    Typesetter::Line line = typesetter.breakLine(0);
    // Moves on while the caret lies behind the line. At the very end of the text it stays on the
    // last line, as no further one begins there.
    for (; line.next < caretIndex || (line.next == caretIndex && caretIndex < length);
         y += typesetter.getLineAdvance())
        line = typesetter.breakLine(line.next);

    // After a line feed the caret starts a line. Within the text the loop has already gone down to
    // it. At the end no line follows, so for "ab" and a line feed with the caret at 3, one advance
    // is added here.
    if (caretIndex > 0 && text.holdsAt(caretIndex - text.getUnitLength(), '\n'))
        return {0, caretIndex < length ? y : y + typesetter.getLineAdvance()};
    // Cut at the caret, so that the advance covers just the characters before it.
    line.end = std::min(line.end, caretIndex);
    return {typesetter.advanceTextRun(line), y};
}

} // namespace Wicker::GUI
