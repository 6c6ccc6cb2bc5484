/*
 * Checks how frames are drawn, hit, animated and ticked, mostly by reading back the quads and
 * batches of the GUI. The fixture writes a small texture and an image set over it before the GUI
 * starts, and addPicture() puts one of its images on a frame. Animation tests let time pass in
 * frames of 0.1 s and note the image shown after each. Ticker lets a test run its own code inside
 * a tick, where shapes may end or be destroyed while the others are still waiting for their turn.
 */
#include "support/ShapeTreeTest.h"

#include "Wicker/ImageSetManager.h"
#include "Wicker/SlideShowFrame.h"
#include "Wicker/TextFrame.h"

using namespace Wicker::GUI;
using Loom::eCycleType;
using Loom::UVector2;
using testing::ElementsAre;

namespace {

/// Runs the test's function when it ticks.
class Ticker : public Frame {
public:
    std::function<bool(float elapsed)> onTick;

    // The function is copied before the call, because a tick may destroy its own ticker and with
    // it onTick, which would then still be running.
    bool tick(float elapsed, float&) override { return std::function(onTick)(elapsed); }
};

/// The set "strip" has the images 1, 2 and 3, of 10 x 10 pixels. The left half of 2 is clear.
class FrameTest : public ShapeTreeTest {
protected:
    void SetUp() override {
        std::array<std::uint32_t, 30 * 10> pixels;
        // Columns 10 to 14 are clear, and these are the first five of image 2.
        for (unsigned i = 0; i < pixels.size(); ++i)
            pixels[i] = i % 30 >= 10 && i % 30 < 15 ? 0x00FFFFFF : 0xFFFFFFFF;
        Ogre::Image image;
        writeImage("strip.png", image.loadDynamicImage(reinterpret_cast<Ogre::uchar*>(pixels.data()), 30, 10,
                                                       Ogre::PF_A8R8G8B8));
        writeResource("strip.imageset", R"(
            <Imageset Imagefile="strip.png" HorzTextureRes="30" VertTextureRes="10">
              <Image Name="1" XPos="0" YPos="0" Width="10" Height="10"/>
              <Image Name="2" XPos="10" YPos="0" Width="10" Height="10"/>
              <Image Name="3" XPos="20" YPos="0" Width="10" Height="10"/>
            </Imageset>)");
        startGui();
    }

    // A 10 x 10 image fills 100 x 100 pixels, so one texel covers 10 pixels of the screen.
    Frame& addPicture(const std::string& name, const std::string& image, const std::string& properties = "") {
        return make("Frame", name,
                    at(0, 0, 100, 100) + "ImageSetName='strip' BackgroundImageName='" + image + "' " +
                        properties);
    }

    /// The image after each frame of 0.1 s.
    std::string imagesShown(const Frame& picture, int frames) {
        // One digit is added per frame, so 2, 3 and 1 in three frames give "231". The image at the
        // start is not part of it.
        std::string shown;
        while (frames-- > 0) {
            frame(0.1f);
            shown += picture.getBackgroundImageName().toString();
        }
        return shown;
    }

    // The ticker is registered by name so that a test can destroy it by that name. It also has to
    // hang in a sheet, since a shape ticks only while its sheet is shown.
    static void addTicker(const Loom::ObjectName& name, float interval, std::function<bool(float)> onTick) {
        auto* ticker = new Ticker;
        ticker->onTick = std::move(onTick);
        shapes().add(name, ticker);
        shapes().getRootSheet()->addChild(ticker);
        shapes().addTickingShape(ticker, interval);
    }
};

TEST_F(FrameTest, TheColourLiesUnderTheImageAndBothFade) {
    Frame& picture =
        addPicture("picture", "3", "BackgroundEnabled='true' BackgroundColor='1 0 0 0.5' AlphaValue='0.5'");
    // The frame's alpha multiplies both layers. The colour has 0.5 x 0.5 = 0.25, and 63.75 of 255
    // is cut to 0x3F; the image has 0.5, and 127.5 is cut to 0x7F.
    const std::vector<Quad> drawn = quads();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].argb, 0x3FFF0000u);
    EXPECT_EQ(drawn[0].texture, "white.dds");
    EXPECT_EQ(drawn[1].argb, 0x7FFFFFFFu);
    EXPECT_EQ(drawn[1].texels, (Box{20, 0, 30, 10}));

    // Channels are brought into 0 to 1 and NAN counts as 0, which leaves pure green.
    picture.setBackgroundColor(Ogre::ColourValue(-1, 2, NAN, 0.5f));
    EXPECT_EQ(quads()[0].argb, 0x3F00FF00u);

    // The colour's alpha is now 0.005 and the image's 0.01, and one of the two quads is no longer
    // drawn.
    picture.setAlpha(0.01f);
    EXPECT_EQ(quads().size(), 1u);
}

TEST_F(FrameTest, NeighboursShareABatchUnlessOneScrolls) {
    addPicture("a", "1");
    addPicture("b", "2");
    addPicture("c", "3", "BackgroundImageUVScrollAnim='1 0'");

    // All three use one texture, but a scrolling image needs the texture to repeat at its edges.
    // That addressing mode differs from the clamping of the other two, so it takes a batch of its
    // own.
    const auto drawn = batches();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].addressingMode, Ogre::TAM_CLAMP);
    EXPECT_EQ(drawn[1].addressingMode, Ogre::TAM_WRAP);
}

TEST_F(FrameTest, ThePivotStaysOnThePositionWhenTheFrameIsScaled) {
    Frame& frame = addFrame("frame", {200, 200, 300, 250});
    frame.setScale(2);
    // At scale 2 the frame of 100 x 50 covers 200 x 100, and the pivot has to stay at 200, 200.
    // For Center that leaves 100 to either side and 50 above and below, which gives 100, 150, 300,
    // 250.
    const std::pair<eAlignment, Box> cases[] = {
        {eAlignment::TopLeft, {200, 200, 400, 300}},
        {eAlignment::Center, {100, 150, 300, 250}},
        {eAlignment::TopRight, {0, 200, 200, 300}},
        {eAlignment::BottomCenter, {100, 100, 300, 200}},
    };
    for (const auto& [alignment, box] : cases) {
        frame.setPivotAlignment(alignment);
        EXPECT_EQ(quads().back().box, box);
    }

    frame.setPivotAlignment(eAlignment::None);
    // This pivot lies 25 pixels right and 10 down in the unscaled frame. Scaled it is 50 and 20,
    // so the box begins at 150, 180.
    frame.setPivot({{0.25f, 0}, {0, 10}});
    EXPECT_EQ(quads().back().box, (Box{150, 180, 350, 280}));
    EXPECT_TRUE(frame.contains(Loom::UVector2::relative(0.25f, 0.25f)));
    EXPECT_FALSE(frame.contains(Loom::UVector2::pixels(100, 200)));
}

TEST_F(FrameTest, AnyTextureOffsetIsBroughtIntoRange) {
    // The fraction is kept, but a whole number other than 0 ends at 1 and not at 0: 3 becomes 1,
    // and so does 1e30, which has no fraction as a float. Infinity and NAN become 0. The negative
    // value in y must mirror this.
    const std::pair<float, float> cases[] = {{2.5f, 0.5f}, {3, 1},        {1, 1},
                                             {1e30f, 1},   {INFINITY, 0}, {NAN, 0}};
    Frame& frame = addFrame("frame");
    for (const auto& [given, kept] : cases) {
        frame.setBackgroundImageUVOffset({given, -given});
        EXPECT_THAT(frame.getBackgroundImageUVOffset(), IsAt(kept, -kept)) << given;
    }
}

TEST_F(FrameTest, TheAlphaMaskIsReadRightUnderAScaledAndTurnedParent) {
    Frame& parent = addFrame("parent", {400, 400, 500, 500});
    parent.setScale(2);
    parent.setRotation(Ogre::Degree(90));
    Frame& picture = addPicture("picture", "2", "AlphaMaskCollisionEnabled='true'");
    parent.addChild(&picture);
    // The hit tests below work on corner points that a frame computes.
    frame();

    // The picture's left edge now lies at the bottom.
    EXPECT_FALSE(picture.containsAbsolute({500, 350}));
    EXPECT_TRUE(picture.containsAbsolute({500, 250}));
    // The result is in texels of the image: 140 above the left edge is 70 unscaled, or 7, and 40
    // from the top edge is 20, or 2.
    EXPECT_THAT(picture.getPositionObjectSpace({440, 260}), IsAt(7, 2));

    // Without its image the frame is hit anywhere in its box, even where the mask was clear.
    picture.setBackgroundImageEnabled(false);
    EXPECT_TRUE(picture.containsAbsolute({500, 350}));
}

TEST_F(FrameTest, TheAlphaMaskIsNeverReadBeyondTheImage) {
    Frame& picture = addPicture("picture", "1", "AlphaMaskCollisionEnabled='true'");
    frame();
    // The point falls on texel 9, 9. Rounding up would read column 10, which is clear, or a row
    // that the texture does not have.
    EXPECT_TRUE(picture.containsAbsolute({99, 99})); // beside image 2, and on the texture's last row

    // Each leaves the corner points of the last frame behind.
    picture.setPosition(UVector2::pixels(80, 80));
    picture.updateTransform();
    // The old corners still hold the point, while the new transform puts it 70 pixels before the
    // frame's edge, so it has to be brought back into the image.
    EXPECT_TRUE(picture.containsAbsolute({10, 10}));
    // With no size there is nothing to divide by, and at scale 0 the transform cannot be inverted.
    // Both cases give 0, 0.
    picture.setSize(UVector2::ZERO);
    EXPECT_THAT(picture.getPositionObjectSpace({10, 10}), IsAt(0, 0));
    picture.setSize(UVector2::pixels(100, 100));
    picture.setScale(0);
    picture.updateTransform();
    EXPECT_THAT(picture.getPositionObjectSpace({10, 10}), IsAt(0, 0));
}

TEST_F(FrameTest, TheLastFrameToClearItsImageUnloadsTheSet) {
    Frame& first = addPicture("first", "1");
    Frame& second = addPicture("second", "2");
    const ImageSet& strip = *first.getImageSet();
    frame();

    // The second frame still uses the set, so it has to stay loaded.
    first.setBackgroundImageName("", "");
    EXPECT_TRUE(strip.isLoaded());
    // An image that is not found counts as no image, so the last user is gone and the set unloads.
    // The frame keeps the set's name all the same.
    second.setBackgroundImageName("no such image");
    EXPECT_FALSE(strip.isLoaded());
    EXPECT_EQ(second.getImageSetName(), "strip");

    // No set has this name, so the texture itself becomes a set with one image of the same name,
    // and the frame takes that image.
    first.setImageSetName("strip.png");
    EXPECT_EQ(first.getBackgroundImageName(), "strip.png");
    first.setBackgroundImage(nullptr);
    EXPECT_EQ(first._getImageSet(), nullptr);
}

TEST_F(FrameTest, ShapesForgetAnImageSetThatIsDestroyed) {
    Frame& picture = addPicture("picture", "2", "AlphaMaskCollisionEnabled='true' BackgroundEnabled='false'");
    make<SlideShowFrame>("SlideShowFrame", "show",
                         at(100, 0, 10, 10) +
                             "ImageSetName='strip' DisplayTime='0.05' BackgroundEnabled='false'");
    make<TextFrame>("TextFrame", "label", at(200, 0, 100, 40) + "BackgroundEnabled='false'")
        .setText("a<img image=3 image_set=strip>b");
    Frame& button = make("Button", "button", at(0, 200, 100, 40));
    const auto quadsOf = [&](const std::string& texture) {
        return std::ranges::count(quads(), texture, &Quad::texture);
    };
    // The picture, the slide show and the image inside the text give one quad each from the strip.
    // Their backgrounds are off, so no other quad mixes in.
    frame(0.1f);
    ASSERT_EQ(quadsOf("strip.png"), 3);
    ASSERT_GT(quadsOf("gui_imageset.dds"), 0);
    ASSERT_FALSE(picture.containsAbsolute({10, 50}));

    ImageSetManager::getInstance().destroyImageSet("strip");
    ImageSetManager::getInstance().destroyImageSet("gui_default");
    // Time passes after the sets are gone, so that the slide show comes to change its image
    // without a set.
    step(0.5f);
    EXPECT_EQ(quadsOf("strip.png"), 0);
    EXPECT_EQ(quadsOf("gui_imageset.dds"), 0);
    EXPECT_EQ(picture.getBackgroundImage(), nullptr);
    EXPECT_EQ(picture.getImageSetName(), Loom::ObjectName::EMPTY);
    // This point lies in the clear half of image 2 and was no hit before. With the set gone there
    // is no mask left to consult.
    EXPECT_TRUE(picture.containsAbsolute({10, 50}));
    EXPECT_EQ(button.getImageSet(), nullptr);
}

TEST_F(FrameTest, AnImageSetPlaysByItsCycleType) {
    const struct {
        const char* properties;
        const char* shown;
    } cases[] = {
        {"ImageAnimationCycleType='0'", "233333"},
        {"ImageAnimationCycleType='1'", "231231"},
        {"ImageAnimationCycleType='1' IsPlayingForwards='false'", "321321"},
        {"ImageAnimationCycleType='2'", "232123"},
        {"ImageAnimationCycleType='3'", "233333"},
        {"ImageAnimationCycleType='9'", "111111"},
    };
    for (const auto& c : cases) {
        const Frame& picture =
            addPicture("picture", "1", std::string("ImageSetAnimationSequenceFPS='11' ") + c.properties);
        EXPECT_EQ(imagesShown(picture, 6), c.shown) << c.properties;
        shapes().destroy("picture");
    }
}

TEST_F(FrameTest, ASequenceShowsEachImageForItsOwnTime) {
    const struct {
        eCycleType cycle;
        unsigned entries;
        const char* shown;
    } cases[] = {
        {eCycleType::Loop, 3, "11231123"},
        {eCycleType::PingPong, 3, "11211311"},
        {eCycleType::Once, 3, "11222222"},
        {eCycleType::PingPong, 1, "33333333"},
    };
    // Image 3 ends at 0.09 s, 1 at 0.28 and 2 at 0.37. Looking at 0.1, 0.2, 0.3 and 0.4 s
    // therefore gives 1, 1, 2 and, in the next round, 3. The times lie just below the frame's
    // steps, so rounding cannot move a change to another frame.
    const ImageSequenceEntry entries[] = {{"3", 0.09f}, {"1", 0.19f}, {"2", 0.09f}};
    Frame& picture = addPicture("picture", "1");
    for (const auto& c : cases) {
        ImageSequence sequence;
        std::copy_n(entries, c.entries, std::back_inserter(sequence));
        picture.setBackgroundImageSequence(&sequence, c.cycle);
        // An FPS of 0 does not stop the sequence, which goes by the times of its entries.
        picture.setImageSetAnimationSequenceFPS(0);
        EXPECT_EQ(imagesShown(picture, 8), c.shown);
    }
}

TEST_F(FrameTest, TheImageScrollsByAThirtiethOfItsSpeedEachTick) {
    addPicture("picture", "1", "BackgroundImageUVScrollAnim='1 0'");
    for (int i = 0; i < 5; ++i)
        frame(0.1f);
    // The window moves over the whole texture: it reads columns 5 to 15 instead of 0 to 10 and so
    // runs on into image 2.
    EXPECT_EQ(quads().back().texels, (Box{5, 0, 15, 10}));
}

TEST_F(FrameTest, AShapeTicksAtItsIntervalAndOnlyWhileItsSheetIsShown) {
    std::vector<float> ticks;
    addTicker("ticker", 0.25f, [&](float elapsed) { return ticks.push_back(elapsed), true; });
    Sheet* home = shapes().getRootSheet();

    // These two calls add up to 0.2 s, short of the interval. The second that passes under the
    // other sheet must not count.
    shapes().updateShapes(0.1f);
    shapes().updateShapes(5); // counts as 0.1
    shapes().setRootSheet(shapes().createAs<Sheet>("other", "Sheet"));
    step(1);
    EXPECT_TRUE(ticks.empty());

    // As the background the sheet is shown again. The next 0.1 s makes 0.3, which passes 0.25 and
    // is handed to the tick as a whole; the last 0.1 s starts a new interval.
    shapes().setBackgroundSheet(home);
    shapes().updateShapes(0.1f);
    shapes().updateShapes(0.1f);
    EXPECT_THAT(ticks, ElementsAre(testing::FloatEq(0.3f)));
}

TEST_F(FrameTest, ATickMayEndItselfOrDestroyAnyShapeWithoutAnotherBeingSkipped) {
    std::string ticked;
    const auto add = [&](char name, const char* victim, bool goesOn) {
        addTicker(std::string(1, name), 0, [&ticked, name, victim, goesOn](float) {
            ticked += name;
            shapes().destroy(victim);
            return goesOn;
        });
    };
    // Here b ends by returning false, c destroys itself, d destroys a, which has had its turn, and
    // e destroys f before its turn. The first frame therefore runs a, b, c, d, e and g, and the
    // second d, e and g.
    add('a', "", true);
    add('b', "", false);
    add('c', "c", true);
    add('d', "a", true);
    add('e', "f", true);
    add('f', "", true);
    add('g', "", true);

    frame();
    frame();
    EXPECT_EQ(ticked, "abcdeg"
                      "deg");
}

TEST_F(FrameTest, ThePlacesOfEndedTickersAreFreeAtOnce) {
    // An image animation takes one of the 1024 ticking places, so these frames use them up.
    for (int i = 0; i < 1024; ++i)
        addFrame("").setImageSetAnimationSequenceFPS(1);
    Frame& oneMore = addFrame("oneMore");
    EXPECT_THROW(shapes().addTickingShape(&oneMore, 1), Loom::MemoryAllocationException);

    Shape& root = *shapes().getRootSheet();
    // Destroying one shape from the middle must give back its place without a frame in between.
    root.destroyChildShape(root.getChildShape(500));
    EXPECT_NO_THROW(shapes().addTickingShape(&oneMore, 1));
}

} // namespace
