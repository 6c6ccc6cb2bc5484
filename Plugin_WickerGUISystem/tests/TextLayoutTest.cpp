/*
 * Checks where the text layout puts glyphs and inline images, and that different ways of writing
 * their vertices agree. Some tests set a text on a 100x100 label and compare what is drawn with
 * positions that follow from the fixture's font. Others load a font of their own and call
 * renderText() directly, which fills a vertex buffer and returns the number of quads in it. One
 * compares the two quad writers without any GUI. showVertices() turns vertices into text, one line
 * each, for such comparisons.
 */
#include "TextTest.h"

#include "Wicker/Matrix2D.h"
#include "core/Font.h"
#include "core/FontLoader.h"
#include "core/TextQuads.h"

#include <algorithm>
#include <span>

using namespace Wicker::GUI;

namespace {

using TextLayoutTest = TextTest;

TEST_F(TextLayoutTest, PlacesEachGlyph) {
    // Some rows worked out. "av b" aligned right with padding 5 is 7 + 10 + 10 + 10 = 37 wide,
    // kerning included, so it starts at 95 - 37 = 58. Justified with CharSpacing 6, "a b c" takes
    // 5 * 16 = 80 and its two blanks share the other 20, which puts b at 32 + 10 = 42; lines that
    // end at a line break or at the end of the text are not stretched. A word wider than the box
    // overflows instead of being split, and a text higher than the box starts at its top, not
    // above it.
    const struct {
        const char* properties;
        const char* text;
        // For a sheared frame these are the corners of the box around the slanted glyph: with
        // Shear='-1 0' the lower edge of a, 12 down, moves 12 to the left.
        const char* drawn;
    } cases[] = {
        // Characters
        {"", "ava", "a@0,0 v@7,0 a@17,0"},
        {"", "é€Zb", "E@0,0 $@10,0 ?@20,0 b@25,0"},
        {"", "a\xC3z\xC0\x80\xE2\x82", "a@0,0 ?@10,0 z@15,0 ?@25,0 ?@30,0 ?@35,0 ?@40,0"},
        // Line breaks
        {"", "a b\n\nc\n", "a@0,0 b@20,0 c@0,40"},
        {"", "a        b", "a@0,0 b@90,0"},
        {"FontScale='2'", "ab cd e", "a@0,0 b@20,0 c@60,0 d@80,0 e@0,40"},
        {"FontScale='4'", "abc def gh i",
         "a@0,0 b@40,0 c@80,0 d@0,80 e@40,80 f@80,80 g@0,160 h@40,160 i@0,240"},
        {"Padding='60'", "\na b", "a@60,80 b@60,100"},
        {"Padding='5' LineSpacing='3' CharSpacing='20'", "ab c", "a@5,5 b@35,5 c@5,28"},
        // Alignment
        {"HorzTextAlignment='1'", "ab\nc", "a@40,0 b@50,0 c@45,20"},
        {"HorzTextAlignment='2' Padding='5'", "av b", "a@58,5 v@65,5 b@85,5"},
        {"HorzTextAlignment='3' CharSpacing='6'", "a b c d e\nf g",
         "a@0,0 b@42,0 c@84,0 d@0,20 e@32,20 f@0,40 g@32,40"},
        {"VertTextAlignment='1'", "a\nb", "a@0,30 b@0,50"},
        {"VertTextAlignment='2' Padding='5'", "a\nb", "a@5,55 b@5,75"},
        {"VertTextAlignment='1' FontScale='3'", "a\nb", "a@0,0 b@0,60"},
        // The frame
        {"Scale='2 3' VertTextAlignment='2'", "ab", "a@0,240 b@20,240"},
        {"Shear='-1 0'", "ab", "a@-12,0 b@-2,0"},
        {"Shear='0 -1'", "ab", "a@0,-8 b@10,-18"},
        {"PivotAlignment='5' VertTextAlignment='1' HorzTextAlignment='1'", "abc",
         "a@-15,-10 b@-5,-10 c@5,-10"},
        {"TextEnabled='false'", "a", ""},
    };
    for (const auto& c : cases) {
        TextFrame& label = makeLabel(c.properties);
        label.setText(c.text);
        EXPECT_EQ(drawnGlyphs(), c.drawn) << c.properties << " " << c.text;
        // The next row makes its label under the same name, so this one has to go first.
        shapes().destroyShape(label);
    }
}

TEST_F(TextLayoutTest, AFontReadsTextsInItsEncodingUpToAZero) {
    using namespace std::string_literals;
    // Writes the low byte of each unit first. The result may contain zero bytes, which is why the
    // rows hold a std::string and not a char pointer.
    const auto utf16 = [](std::u16string_view units) {
        std::string bytes;
        for (const char16_t unit : units)
            bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
        return bytes;
    };
    // In UTF-16 it takes a whole zero unit to end the text, since each plain letter already has a
    // zero byte. In the last row the valid pair gives one '?', from 5 to 10, each lone half gives
    // its own, and the odd byte at the end draws nothing.
    const struct {
        TextEncoding encoding;
        std::string text;
        const char* drawn;
    } cases[] = {
        {TextEncoding::Utf8, "a\0b"s, "a@0,0"},
        {TextEncoding::SingleBytes, "\xE9\xC3\xA9z", "E@0,0 ?@10,0 ?@15,0 z@20,0"},
        {TextEncoding::Utf16, utf16(u"av €\né\0b"s), "a@0,0 v@7,0 $@27,0 E@0,20"},
        // U+010A holds the byte of a line feed; then a surrogate pair, each half alone, and an odd byte
        {TextEncoding::Utf16, utf16(u"\u010A\U0001F600z\xDC00\xD800z\xD800") + "z",
         "?@0,0 ?@5,0 z@10,0 ?@20,0 ?@25,0 z@30,0 ?@40,0"},
    };
    TextFrame& label = makeLabel();
    for (const auto& c : cases) {
        // The encoding belongs to the font, not to the label, so it is switched there before the
        // text is set.
        label.getFont()->setEncoding(c.encoding);
        label.setText(c.text);
        EXPECT_EQ(drawnGlyphs(), c.drawn);
    }
}

TEST_F(TextLayoutTest, GlyphsLieOnWholePixelsAndFadeWithTheFrame) {
    TextFrame& label = makeLabel("TextColor='1 0 0 0.5' AlphaValue='0.5'");
    label.setPosition(Loom::UVector2::pixels(10.4f, 20.6f));
    label.setText("b");

    // The position 10.4, 20.6 is rounded to 10, 21. The b is the third glyph in the texture, hence
    // 16 for its left texel. Text alpha and frame alpha multiply to 0.25, and 0.25 * 255 = 63.75
    // is cut to 0x3F.
    const Quad glyph = quads().at(0);
    EXPECT_EQ(glyph.box, (Box{10, 21, 18, 33}));
    EXPECT_EQ(glyph.texels, (Box{16, 2, 24, 14}));
    EXPECT_EQ(glyph.argb, 0x3FFF0000u);
}

TEST_F(TextLayoutTest, InlineImagesTakeTheirPlaceInTheLine) {
    // Without attributes the 16x10 image is centred in the line of 20, so its top is (20 - 10) / 2
    // = 5. Padding goes on both sides and scales with the image: at scale 0.5 a padding of 4
    // becomes 2, the image spans 12 to 20 and b follows at 22.
    const struct {
        const char* attributes;
        Box image;
        const char* drawn;
    } cases[] = {
        {"", {10, 5, 26, 15}, "a@0,0 b@26,0 c@36,0"},
        {"align=top padding=4 yOffset=-2", {14, -2, 30, 8}, "a@0,0 b@34,0 c@44,0"},
        {"align=bottom scale=0.5 padding=4", {12, 15, 20, 20}, "a@0,0 b@22,0 c@32,0"},
    };
    TextFrame& label = makeLabel("TextColor='1 0 0 0.5'");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        label.setText(std::string("a<img image=key image_set=icons ") + c.attributes + "/>bc");
        EXPECT_EQ(drawnGlyphs(), c.drawn);

        // The image is the first quad although a letter stands before it in the text.
        const Quad image = quads().at(0);
        EXPECT_EQ(image.box, c.image);
        EXPECT_EQ(image.texels, (Box{4, 6, 20, 16}));
        // The image takes over the alpha of the text colour, 0.5, but not its red.
        EXPECT_EQ(image.argb, 0x7FFFFFFFu);
    }
}

TEST_F(TextLayoutTest, EachInlineImageWrapsAndAlignsByItsOwnSize) {
    const std::string key = "<img image=key image_set=icons align=top ";
    // The first line holds 32 + 10 + 10 = 52. The second image, 48 wide, would just fit behind
    // that, but it forms one word with the b and 52 + 58 is more than 100, so both wrap together.
    // Lines stay 20 high whatever the images measure: two of them aligned to the bottom start at
    // 60, and the second image reaches down to 110, beyond the box.
    makeLabel("VertTextAlignment='2'").setText(key + "scale=2>a " + key + "scale=3>b");

    EXPECT_EQ(drawnGlyphs(), "a@32,60 b@48,80");
    EXPECT_EQ(quads().at(0).box, (Box{0, 60, 32, 80}));
    EXPECT_EQ(quads().at(1).box, (Box{0, 80, 48, 110}));
}

TEST_F(TextLayoutTest, AnAutoScaledFontFollowsASheetThatIsScaledToFit) {
    // ScaleToFit uses the smaller of the two ratios to the native 1280x960. For 1200x720 these are
    // 0.9375 and 0.75, so a glyph 8 wide becomes 6. In AutoScale mode the glyph keeps its 8 even
    // at half the size.
    const struct {
        Sheet::eScaleMode mode;
        unsigned width;
        unsigned height;
        float glyphWidth;
    } cases[] = {
        {Sheet::eScaleMode::ScaleToFit, 640, 900, 4},
        {Sheet::eScaleMode::ScaleToFit, 1200, 720, 6},
        {Sheet::eScaleMode::AutoScale, 640, 480, 8},
    };
    // The text is set once, before any change, so the glyphs have to follow the sheet without a
    // new setText().
    makeLabel("AutoScaled='true'").setText("a");
    shapes().getRootSheet()->setNativeResolution({1280, 960});
    for (const auto& c : cases) {
        shapes().getRootSheet()->setScaleMode(c.mode);
        resize(c.width, c.height);
        const Box glyph = quads().at(0).box;
        EXPECT_EQ(glyph.right - glyph.left, c.glyphWidth) << c.width;
    }
}

} // namespace

TEST_F(TextLayoutTest, KerningReachesAcrossBlanksButNotIntoTheWidthOfALine) {
    // Glyphs of 8x12 that advance by 10; a blank and b come closer to what stands before them.
    Font font;
    FontLoader(font).load("common lineHeight=20 scaleW=64 scaleH=16\n"
                          "char id=32 x=0 y=0 width=0 height=0 xadvance=10\n"
                          "char id=97 x=8 y=0 width=8 height=12 xadvance=10\n"
                          "char id=98 x=16 y=0 width=8 height=12 xadvance=10\n"
                          "kerning first=97 second=32 amount=-2\n"
                          "kerning first=32 second=98 amount=-3\n"
                          "kerning first=97 second=98 amount=-1\n");
    const auto corners = [&](std::string_view text, float width, eHorizontalAlignment alignment) {
        // Room for one quad per character and one more; renderText() gets no size, so the buffer
        // must be large enough beforehand.
        std::vector<Vertex> vertices((text.size() + 1) * kVerticesPerQuad);
        const unsigned count = font.renderText(
            {.text = text,
             .images = {},
             .boxSize = {width, 100},
             .horzAlignment = alignment,
             .vertAlignment = eVerticalAlignment::Top,
             .scale = 1,
             .lineSpacing = 0,
             .charSpacing = 0},
            {.origin = {0, 0}, .transform = Matrix2D::IDENTITY, .colour = 0xFFFFFFFF, .effects = {}},
            vertices.data(), nullptr);
        std::string result;
        // The count is in quads, and the first vertex of a quad is its top left corner. Blanks
        // produce no quad and so do not appear in the result.
        for (unsigned quad = 0; quad < count; ++quad)
            result += (quad ? " " : "") + Loom::toString(vertices[quad * kVerticesPerQuad].x) + "," +
                      Loom::toString(vertices[quad * kVerticesPerQuad].y);
        return result;
    };
    // A line that is wider than any the font keeps the characters of while it breaks it.
    std::string longWord;
    std::string longLeft;
    std::string longRight;
    // Within a pair the b stands at 10 - 1 = 9 and the next pair starts at 19. The word is 150 *
    // 19 = 2850 wide, so aligned right in a width of 100 it starts at -2750.
    for (int pair = 0; pair < 150; ++pair) {
        longWord += "ab";
        for (const int x : {19 * pair, 19 * pair + 9}) {
            longLeft += Loom::toString(x) + ",0 ";
            longRight += Loom::toString(x - 2750) + ",0 ";
        }
    }

    // In "a b" the blank starts at 10 - 2 = 8 and the b at 8 + 10 - 3 = 15, so the glyphs end at
    // 25. The line still counts as 30, because kerning next to a blank is left out of its width:
    // it starts at 70 when aligned right, and it wraps in a width of 25. Justified in 45, the 15
    // left over go to the blank and move b from 15 to 30.
    const struct {
        std::string text;
        float width;
        eHorizontalAlignment alignment;
        std::string corners;
    } cases[] = {
        {"a b", 100, eHorizontalAlignment::Left, "0,0 15,0"},
        // The line is 30 wide: the words and a blank.
        {"a b", 100, eHorizontalAlignment::Right, "70,0 85,0"},
        {"a b", 100, eHorizontalAlignment::Center, "35,0 50,0"},
        {"a b", 25, eHorizontalAlignment::Left, "0,0 0,20"},
        {"a b a", 45, eHorizontalAlignment::Justify, "0,0 30,0 0,20"},
        {longWord + " b", 100, eHorizontalAlignment::Left, longLeft + "0,20"},
        {longWord + " b", 100, eHorizontalAlignment::Right, longRight + "90,20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(corners(c.text, c.width, c.alignment), c.corners) << c.text.substr(0, 10) << " " << c.width;
}

namespace {

/// The bytes of the vertices, as "x y z colour u v" each.
std::string showVertices(std::span<const Vertex> vertices) {
    std::string shown;
    // One line per vertex: the last test counts line feeds to count vertices.
    for (const Vertex& vertex : vertices)
        shown += Loom::toString(vertex.x) + " " + Loom::toString(vertex.y) + " " + Loom::toString(vertex.z) +
                 " " + Loom::toString(vertex.colour) + " " + Loom::toString(vertex.u) + " " +
                 Loom::toString(vertex.v) + "\n";
    return shown;
}

} // namespace

TEST(TextQuadsTest, TheFourWideWriterWritesWhatTheCornerWriterDoes) {
    // Expected after rounding: 10.49 becomes 10, -3.51 becomes -4, 1280.25 becomes 1280 and 959.75
    // becomes 960. The second row has its bottom right corner above and to the left of the other,
    // so neither writer may put the corners in order.
    const struct {
        Ogre::Vector2 topLeft;
        Ogre::Vector2 bottomRight;
    } cases[] = {
        {{0, 0}, {8, 12}},
        {{0.5f, 1.5f}, {-0.5f, -1.5f}}, // halves go up, on both sides of zero
        {{10.49f, -3.51f}, {1280.25f, 959.75f}},
    };
    for (const auto& c : cases) {
        const Float4 uvs{0.125f, 0.25f, 0.375f, 0.5f};
        // Both arrays start zeroed, so a field that just one of the writers leaves out shows up as
        // a difference unless its value is zero.
        std::array<Vertex, kVerticesPerQuad> fourWide{};
        std::array<Vertex, kVerticesPerQuad> cornerByCorner{};
        writeRectangle(fourWide.data(),
                       snap(Float4{c.topLeft.x, c.topLeft.y, c.bottomRight.x, c.bottomRight.y}), uvs,
                       depthAndColour(0x80FF4020));
        // Here each corner is rounded before the four are combined, while the call above rounds
        // all four coordinates in one step.
        writeQuad(cornerByCorner.data(), cornersBetween(snap(c.topLeft), snap(c.bottomRight)),
                  cornersBetween({uvs[0], uvs[1]}, {uvs[2], uvs[3]}), 0x80FF4020);
        EXPECT_EQ(showVertices(fourWide), showVertices(cornerByCorner)) << c.topLeft << " " << c.bottomRight;
    }
}

TEST_F(TextLayoutTest, AGlyphComesOutTheSameWhetherOrNotAnEffectCouldMoveIt) {
    // Glyphs with fractions in their offsets, so that each corner is rounded.
    Font font;
    FontLoader(font).load("common lineHeight=20 scaleW=64 scaleH=16\n"
                          "char id=32 x=0 y=0 width=0 height=0 xadvance=7\n"
                          "char id=97 x=8 y=0 width=7 height=11 xoffset=1 yoffset=3 xadvance=9\n"
                          "char id=98 x=16 y=0 width=9 height=13 xoffset=-1 yoffset=1 xadvance=11\n");
    // An offset of 0 moves nothing, but it makes the list of effects non-empty. The two calls
    // compared below differ in nothing else.
    const TextEffect standStill{.type = TextEffect::Type::OffsetX, .value = 0};
    const TextEffect* const effects[] = {&standStill};
    const auto write = [&](eHorizontalAlignment horizontal, eVerticalAlignment vertical,
                           const Matrix2D& transform, std::span<const TextEffect* const> withEffects) {
        // At scale 1.3, "ab ba" is 61.1 wide and wraps in the 33.3 of the box, so the text takes
        // three lines: "ab", "ba" and "bab".
        const std::string_view text = "ab ba\nbab";
        std::vector<Vertex> vertices(text.size() * kVerticesPerQuad);
        const unsigned count = font.renderText(
            {.text = text,
             .images = {},
             .boxSize = {33.3f, 97},
             .horzAlignment = horizontal,
             .vertAlignment = vertical,
             .scale = 1.3f,
             .lineSpacing = 1,
             .charSpacing = 0},
            {.origin = {2.5f, 0.25f}, .transform = transform, .colour = 0xFF102030, .effects = withEffects},
            vertices.data(), nullptr);
        return showVertices(std::span(vertices).first(count * kVerticesPerQuad));
    };

    // Stretches x by 1.5 and y by 0.75, then moves by 10.75 and -3.5, which brings in further
    // fractions to round.
    const Matrix2D scaledAndMoved(1.5f, 0, 10.75f, 0, 0.75f, -3.5f, 0, 0, 1);
    for (const eHorizontalAlignment horizontal :
         {eHorizontalAlignment::Left, eHorizontalAlignment::Center, eHorizontalAlignment::Justify}) {
        for (const eVerticalAlignment vertical : {eVerticalAlignment::Top, eVerticalAlignment::Bottom}) {
            for (const Matrix2D& transform : {Matrix2D::IDENTITY, scaledAndMoved}) {
                const std::string plain = write(horizontal, vertical, transform, {});
                EXPECT_EQ(plain, write(horizontal, vertical, transform, effects))
                    << static_cast<int>(horizontal) << " " << static_cast<int>(vertical);
                // Two equal but empty results would pass the check above. The text has 2 + 2 + 3 =
                // 7 letters, and neither the blank nor the line feed makes a quad.
                EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'),
                          7 * kVerticesPerQuad); // none for the blank
            }
        }
    }
}
