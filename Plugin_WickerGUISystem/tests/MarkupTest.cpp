/*
 * Gives a text frame marked-up source and checks what is left as text, which glyphs are coloured
 * and where they are drawn. The tables send their cases through one label, so a case also relies
 * on setText dropping the effects of the case before. Effects come either from tags in the source
 * or from the caller, who adds them by pointer.
 */
#include "TextTest.h"

#include "Loom/Timer.h"

#include <numbers>
#include <set>

using namespace Wicker::GUI;

namespace {

class MarkupTest : public TextTest {
protected:
    /// For each glyph, r if it is red and . if not.
    std::string redGlyphs() {
        // Glyphs are told from inline images by their texture. Spaces and line breaks draw no
        // glyph and so have no place in the string.
        std::string result;
        for (const Quad& quad : quads())
            if (quad.texture == "grid.png")
                result += quad.argb == 0xFFFF0000 ? 'r' : '.';
        return result;
    }
};

TEST_F(MarkupTest, TagsLeaveTheTextAndMalformedOnesKeepWhatIsRoundThem) {
    // An image leaves the character \a in the text as its placeholder. A \a that the source itself
    // contains is dropped, so it cannot pass for an image.
    const struct {
        const char* source;
        const char* shown;
    } cases[] = {
        {"a <b> c</fx>", "a <b> c</fx>"},
        {"a<fx type=anim_y amplitude=3>b</fx>c", "abc"},
        {"a<img image=EditBoxCarat padding=4>b", "a\ab"},
        {"a</fx>b<fx type=anim_x>c", "abc"},
        {"a<fx type=nonsense>b</fx><fx>c<b>d", "abcd"},
        {"a > <fx type=anim_y>b</fx> <", "a > b <"},
        {"<fx type=anim_y>a < b > c", "a < b > c"},
        {"a<fx type=anim_y", "a<fx type=anim_y"},
        {"a<fx <fx type=anim_y>b<img", "a<fx b<img"},
        {"a<img image=nothing>b<img image=key image_set=nowhere>c<img>d", "abcd"},
        {"\aa<img image=key image_set=icons>b\a", "a\ab"},
    };
    TextFrame& label = makeLabel();
    for (const auto& c : cases) {
        label.setText(c.source);
        EXPECT_EQ(label.getText(), c.shown) << c.source;
        // Drawing each case shows that the malformed ones can be drawn too.
        frame();
    }

    // Without a tag there is no image: b follows a directly at 10, with no gap.
    label.setText("a\ab");
    EXPECT_EQ(drawnGlyphs(), "a@0,0 b@10,0");
}

TEST_F(MarkupTest, AnEffectCoversWhatLiesBetweenItsTags) {
    const std::string red = "<fx type=color color=FFFF0000>";
    // An effect that is not closed runs to the end, a surplus closing tag does nothing, and an
    // inner colour covers the outer one until it closes. Letters of several bytes count as one
    // glyph.
    const struct {
        std::string source;
        const char* red;
    } cases[] = {
        {"ab" + red + "cde</fx>f", "..rrr."},
        {"a\n" + red + "b</fx>c", ".r."},
        {"abcdefgh " + red + "ij</fx>k", "........rr."},
        {"é" + red + "€</fx>é", ".r."},
        {"a" + red + "bc", ".rr"},
        {red + "a</fx>b</fx>c", "rr."},
        {red + "</fx>ab", ".."},
        {red + "a<img image=key image_set=icons>b</fx>c", "rr."},
        {red + "a</fx>b<fx type=nonsense>c</fx>", "r.."},
        {red + "a<fx type=color color=FF00FF00>b</fx>c", "r.r"},
        {"<fx color=FFFF0000 type=color>a</fx>b", "r."},
        {red + "ab</FX>c", "rr."},
        {red + "a</fx >bc", "r.."},
    };
    // A colour replaces the text's alpha too: its glyphs are opaque red.
    TextFrame& label = makeLabel("TextColor='1 1 1 0.5'");
    for (const auto& c : cases) {
        label.setText(c.source);
        EXPECT_EQ(redGlyphs(), c.red) << c.source;
    }
}

TEST_F(MarkupTest, AnimatedEffectsFollowTheirWave) {
    const struct {
        const char* attributes;
        const char* drawn;
    } cases[] = {
        {"type=anim_x amplitude=5.9", "a@-5,0"},     {"type=anim_y offset=-5.9", "a@0,5"},
        {"type=anim_x_jump amplitude=5", "a@5,0"},   {"type=anim_y_jump amplitude=5", "a@0,5"},
        {"type=anim_x_jump_neg offset=5", "a@-5,0"}, {"type=anim_y_jump_neg offset=5", "a@0,-5"},
    };
    TextFrame& label = makeLabel();
    // Time has to pass first, because the next line divides by it.
    step(1);
    // Puts the wave at three quarters, where the sine is -1. An amplitude of 5.9 then gives -5.9,
    // cut towards zero to -5, while the jump kinds yield 5 and their negative forms -5.
    const float toTheTrough = 1.5f * std::numbers::pi_v<float> / Loom::Timer::getInstance().getSeconds();
    for (const auto& c : cases) {
        label.setText(std::string("<fx ") + c.attributes + " frequency=" + Loom::toString(toTheTrough) +
                      ">a");
        EXPECT_EQ(drawnGlyphs(), c.drawn) << c.attributes;
    }

    // A quarter of a wave from the glyph's left edge to its right.
    label.setText("<fx type=anim_y amplitude=5 frequency=0 offsetFactor=0.19635>a");
    // Across 8 pixels the phase grows by 8 * 0.19635, about half of pi, where the sine is 1. The
    // left edge stays and the right one sinks by 5, from 12 to 17.
    EXPECT_EQ(quads().at(0).box, (Box{0, 0, 8, 17}));
}

TEST_F(MarkupTest, NoiseShakesWithinItsAmplitude) {
    makeLabel().setText("<fx type=anim_noise amplitude=3>a");
    std::set<float> lefts;
    for (int i = 0; i < 50; ++i)
        lefts.insert(quads().at(0).box.left);

    // More than one value proves that the glyph moves at all. The limits alone would also pass for
    // one that stands still.
    EXPECT_GT(lefts.size(), 1u);
    EXPECT_GE(*lefts.begin(), -3);
    EXPECT_LE(*lefts.rbegin(), 3);
}

TEST_F(MarkupTest, AddedEffectsAddUpAndStayTheCallers) {
    const TextEffect right{.type = TextEffect::Type::OffsetX, .value = 3};
    const TextEffect down{.type = TextEffect::Type::OffsetY, .value = 4, .start = 2};
    TextFrame& label = makeLabel();
    label.setText("ab");
    label.addFX(&right);
    label.addFX(&down);
    EXPECT_EQ(drawnGlyphs(), "a@3,0 b@13,4");

    label.removeFX(&right);
    EXPECT_EQ(drawnGlyphs(), "a@0,0 b@10,4");
    // Setting a text, even the same one, drops the effects that were added.
    label.setText("ab");
    EXPECT_EQ(drawnGlyphs(), "a@0,0 b@10,0");

    // The label dies with the effect still attached. The effect is a local of this test, so the
    // label must not delete it.
    label.addFX(&down);
    shapes().destroyShape(label);
}

} // namespace
