/*
 * Plays slide shows against a small image set and compares what is drawn, tick by tick, with a
 * written course. Each of the set's images is one texel wide, so a quad's texture column names its
 * image and its colour's alpha gives the opacity. Tests build a show, advance it with play() and
 * compare strings such as "a75 b25". State carries over from one play() to the next, so later
 * calls go on where the earlier ones stopped.
 */
#include "support/WidgetTest.h"

#include "Wicker/ImageSetManager.h"
#include "Wicker/SlideShowFrame.h"

using namespace Wicker::GUI;

namespace {

class SlideShowFrameTest : public WidgetTest {
protected:
    void SetUp() override {
        // The text starts with the quote that closes the set's name, so both sets can share the
        // same attributes.
        const std::string head = "' Imagefile='slides.png' HorzTextureRes='4' VertTextureRes='4' "
                                 "NativeHorzRes='1280' NativeVertRes='960' AutoScaled='false'>";
        writeImage("slides.png", 4, 4, Ogre::ColourValue::White);
        writeResource("slides.imageset", "<Imageset Name='slides" + head + R"(
            <Image Name='a' XPos='0' YPos='0' Width='1' Height='1'/>
            <Image Name='b' XPos='1' YPos='0' Width='1' Height='1'/>
            <Image Name='c' XPos='2' YPos='0' Width='1' Height='1'/></Imageset>)");
        writeResource("empty.imageset", "<Imageset Name='empty" + head + "</Imageset>");
        // The resources are written first so that they exist when the base class sets up the GUI.
        WidgetTest::SetUp();
    }

    /// What is drawn, back to front: each image's name and its opacity in percent.
    std::string shown() {
        std::string result;
        for (const Quad& quad : quads()) {
            // Columns 0, 1 and 2 become a, b and c. Each quad is read this way, so any other quad
            // on screen would also turn up as a letter.
            const char image = static_cast<char>('a' + Loom::Math::round(quad.texels.left));
            // The top byte of the colour is alpha. Rounding hides its coarse steps: 191 * 100 /
            // 255 = 74.9 reads as 75.
            const int percent = Loom::Math::round(static_cast<float>(quad.argb >> 24) * 100 / 255);
            result += (result.empty() ? "" : " ") + (image + std::to_string(percent));
        }
        return result;
    }

    /// What is shown after each of so many ticks, a sixteenth of a second apart.
    std::string play(int ticks) {
        std::string result;
        for (int i = 0; i < ticks; ++i) {
            // A sixteenth is exact in binary, so summed ticks meet the display and transition
            // times without rounding errors.
            frame(1.0f / 16);
            // A tick that shows nothing still adds its separator, so three empty ticks read ", ,
            // ".
            result += (i > 0 ? ", " : "") + shown();
        }
        return result;
    }

    SlideShowFrame& makeShow(const std::string& properties) {
        // A show from an earlier case has to go first, since the name is reused and its quads
        // would mix with the new ones.
        shapes().destroy("show");
        return make<SlideShowFrame>("SlideShowFrame", "show", "DisplayTime='0.0625' " + properties);
    }
};

TEST_F(SlideShowFrameTest, EachKindOfTransitionRunsItsCourse) {
    // With a transition time of 0.25 seconds, each tick changes the opacity by 25 percent. Type 1
    // fades one image out before the next comes in and goes from a25 straight to b25, without an
    // empty tick. Type 2 overlaps both, and their opacities add up to 100. A time of 0 gives the
    // same course as no transition, and after the last image the first returns.
    const struct {
        const char* properties;
        const char* course;
    } cases[] = {
        {"", "a100, a100, b100, b100, c100, c100, a100"},
        {"TransitionType='1' TransitionTime='0.25'",
         "a100, a100, a75, a50, a25, b25, b50, b75, b100, b100, b75"},
        {"TransitionType='2' TransitionTime='0.25'",
         "a100, a100, a75 b25, a50 b50, a25 b75, b100, b100, b75 c25"},
        {"TransitionType='1' TransitionTime='0'", "a100, a100, b100, b100, c100"},
        {"TransitionType='2' TransitionTime='0'", "a100, a100, b100, b100, c100"},
    };
    for (const auto& c : cases) {
        makeShow(std::string("ImageSetName='slides' ") + c.properties);
        // A course has one entry more than it has commas, so its text alone decides how long to
        // play.
        const auto ticks = std::ranges::count(std::string_view(c.course), ',') + 1;
        EXPECT_EQ(play(static_cast<int>(ticks)), c.course) << c.properties;
    }
}

TEST_F(SlideShowFrameTest, AFadeEndsEvenIfItsTypeChangesUnderWay) {
    SlideShowFrame& show = makeShow("ImageSetName='slides' TransitionType='1' TransitionTime='0.25'");
    // Six ticks end at b25, in the middle of the fade in. The new type must not disturb that fade
    // and first shows in the next change, as b75 c25.
    play(6);
    show.set("TransitionType", "CrossFade");
    EXPECT_EQ(play(5), "b50, b75, b100, b100, b75 c25");
}

TEST_F(SlideShowFrameTest, RunsOnlyWhileVisibleAndBeginsAgainWithANewSet) {
    SlideShowFrame& show = makeShow("ImageSetName='slides'");
    play(3);
    show.setVisible(false);
    play(3);
    show.setVisible(true);
    // Hiding came after b's first tick. The three hidden ticks don't count, so b gets its second
    // tick before c follows.
    EXPECT_EQ(play(2), "b100, c100");

    // Setting the set that is already in use also starts over at the first image.
    show.setImageSetName("slides");
    EXPECT_EQ(play(1), "a100");
}

TEST_F(SlideShowFrameTest, WaitingOutTheDisplayTimeRedrawsNothing) {
    makeShow("ImageSetName='slides'").setDisplayTime(1);
    // These two ticks and the eight below make 0.625 seconds, well within the display time of one
    // second.
    play(2);
    gui().setCheckCachedFrames(false); // which rebuilds every frame that it checks
    const std::uint32_t rebuilds = gui()._getRebuildCount();
    EXPECT_EQ(play(8), "a100, a100, a100, a100, a100, a100, a100, a100");
    EXPECT_EQ(gui()._getRebuildCount(), rebuilds);
}

TEST_F(SlideShowFrameTest, OneMadeByNameWaitsToBeShown) {
    auto& show = *shapes().createAs<SlideShowFrame>("show", "SlideShowFrame");
    show.setBackgroundEnabled(false);
    show.setImageSetName("slides");
    EXPECT_EQ(play(1), "");
    // A show created by name starts hidden, and its first image appears on the first tick after it
    // is made visible.
    show.setVisible(true);
    EXPECT_EQ(play(1), "a100");
}

TEST_F(SlideShowFrameTest, WithoutImagesItShowsNothing) {
    makeShow("ImageSetName='empty' TransitionType='2'");
    EXPECT_EQ(play(3), ", , ");

    // The second round has neither a set of its own nor a default one to draw from.
    ImageSetManager::getInstance().setDefaultImageSet(nullptr);
    makeShow("TransitionType='2'");
    EXPECT_EQ(play(3), ", , ");
}

TEST_F(SlideShowFrameTest, OffersNoPropertyThatWouldFightItForTheImage) {
    // The show picks its own image, so the properties that would set or animate one are not
    // offered, while the general frame properties remain.
    SlideShowFrame& show = makeShow("");
    for (const char* name : {"Alpha", "Size", "AlphaMaskCollisionEnabled", "DisplayTime"})
        EXPECT_TRUE(show.hasObjectProperty(name)) << name;
    for (const char* name : {"BackgroundImageName", "ImageSetAnimationSequenceFPS"})
        EXPECT_FALSE(show.hasObjectProperty(name)) << name;
}

} // namespace
