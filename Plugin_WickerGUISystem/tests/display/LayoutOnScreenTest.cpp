/*
 * Draws two sheets in a real window and checks single pixels whose colours follow from the
 * geometry in the page texts. SetUp writes a lamp of two images and starts the GUI with the first
 * page as root sheet. The tests then let time pass, have the X server resize and click the window,
 * or run transitions to the second page. Both pages are laid out for 1280 by 960, so a changed
 * fraction in them moves the pixels that the tests must read.
 */
#include "support/ShapeTreeTest.h"

#include <chrono>
#include <thread>

using namespace Wicker::GUI;
using Ogre::ColourValue;
using testing::ElementsAre;

namespace {

/// A blue page with a red panel, turned by 45 degrees, that holds a faded green square and a flashing lamp.
constexpr const char* kFirstPage = R"(
<Shape name="first" factory="Sheet">
  <Properties NativeResolution="1280 960" ScaleMode="1" Alignment="5" PivotAlignment="5"/>
  <ChildList>
    <Shape name="paper" factory="Frame">
      <Properties PivotAlignment="5" BackgroundEnabled="true" BackgroundColor="0 0 1 1" Depth="200"/>
    </Shape>
    <Shape name="panel" factory="Frame">
      <Properties Rectangle="0,0 0,0 0.375,0 0.5,0" PivotAlignment="5" Rotation="0.7853982"
                  BackgroundEnabled="true" BackgroundColor="1 0 0 1"/>
      <ChildList>
        <Shape name="square" factory="Frame">
          <Properties Position="0.25,0 0,0" Rectangle="0,0 0,0 0.25,0 0.25,0" PivotAlignment="5"
                      AlphaValue="0.5" BackgroundEnabled="true" BackgroundColor="0 1 0 1"/>
        </Shape>
        <Shape name="lamp" factory="Frame">
          <Properties Position="-0.25,0 0,0" Rectangle="0,0 0,0 0.25,0 0.25,0" PivotAlignment="5"
                      ImageSetName="lamp" BackgroundImageName="on" ImageSetAnimationSequenceFPS="2"/>
        </Shape>
      </ChildList>
    </Shape>
  </ChildList>
</Shape>)";

// The card is 160 by 120 pixels and its centre lies 0.125 * 1280 = 160 pixels right of the page's
// centre, so that scaling or turning the page about its middle moves it.
constexpr const char* kSecondPage = R"(
<Shape name="second" factory="Sheet">
  <Properties NativeResolution="1280 960" ScaleMode="1" Alignment="5" PivotAlignment="5" InTransitionDuration="0.4"/>
  <ChildList>
    <Shape name="card" factory="Frame">
      <Properties Position="0.125,0 0,0" Rectangle="0,0 0,0 0.125,0 0.125,0" PivotAlignment="5"
                  BackgroundEnabled="true"/>
    </Shape>
  </ChildList>
</Shape>)";

const ColourValue kYellow(1, 1, 0);
const ColourValue kCyan(0, 1, 1);

class LayoutOnScreenTest : public ShapeTreeTest {
protected:
    void SetUp() override {
        Ogre::Image lamp(Ogre::PF_A8R8G8B8, 16, 8);
        for (unsigned i = 0; i < 16 * 8; ++i)
            lamp.setColourAt(i % 16 < 8 ? kYellow : kCyan, i % 16, i / 16, 0);
        writeImage("lamp.png", lamp);
        // Both images leave out a border of one texel in their own colour, so filtering at their
        // edges cannot mix yellow with cyan.
        writeResource("lamp.imageset", R"(
            <Imageset Imagefile="lamp.png" HorzTextureRes="16" VertTextureRes="8">
              <Image Name="on" XPos="1" YPos="1" Width="6" Height="6"/>
              <Image Name="off" XPos="9" YPos="1" Width="6" Height="6"/>
            </Imageset>)");

        options.displayMode = Loom::DisplayMode::Window;
        startGui();
        shapes().setRootSheet(&load<Sheet>(kFirstPage));
    }

    /// Has the X server do something to the window, and runs frames until it shows.
    void xdotool(const std::string& commands, const std::function<bool()>& hasArrived) {
        ASSERT_EQ(std::system(("xdotool search --onlyvisible --maxdepth 1 --name . " + commands).c_str()), 0);
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!hasArrived() && std::chrono::steady_clock::now() < deadline) {
            // Zero seconds, so that events get handled while animations stand still.
            frame(0);
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(hasArrived()) << commands;
    }
};

TEST_F(LayoutOnScreenTest, NestedFramesShowTurnedFadedAndAnimated) {
    // The panel is 480 pixels square round (640, 480). Turned, its corner reaches 339 pixels up,
    // to y = 141, while (420, 260) falls outside it.
    EXPECT_TRUE(coloursMatch(pixel(640, 160), ColourValue::Red));  // the panel's top corner
    EXPECT_TRUE(coloursMatch(pixel(420, 260), ColourValue::Blue)); // where a corner would be, unturned
    // The square sits 0.25 * 480 = 120 pixels along the turned axis, which is 85 right and 85 up
    // from the centre. Half green over red gives (0.5, 0.5, 0). The lamp lies just as far the
    // other way, at (555, 565).
    EXPECT_TRUE(coloursMatch(pixel(725, 395), ColourValue(0.5f, 0.5f, 0)));
    EXPECT_TRUE(coloursMatch(pixel(555, 565), kYellow));
    // At 2 images a second one lasts 0.5 seconds, so 0.6 brings the second image.
    step(0.6f);
    EXPECT_TRUE(coloursMatch(pixel(555, 565), kCyan));
}

TEST_F(LayoutOnScreenTest, ThePageFollowsTheWindowAndAnswersRealClicks) {
    for (const char* name : {"paper", "panel", "square"})
        watch(shape(name), {Shape::EventClicked});
    on(shape("square"), Shape::EventClicked, [] { shapes().destroy("panel"); });
    shapes().setBorderFramesVisible(true);

    // The page keeps its proportions: the height allows a scale of 480 / 960 = 0.5, so it is 640
    // wide and starts at x = (1000 - 640) / 2 = 180. The panel's top corner is now at y = 240 -
    // 170 = 70.
    xdotool("windowsize 1000 480", [] { return gui().getArea() == Loom::Rect2D{1000, 480}; });
    EXPECT_TRUE(coloursMatch(pixel(178, 10), ColourValue::Black));
    EXPECT_TRUE(coloursMatch(pixel(182, 10), ColourValue::Blue));
    EXPECT_TRUE(coloursMatch(pixel(500, 80), ColourValue::Red));

    // The clicks hit the paper beside the panel, the panel's top corner and the square. The last
    // one destroys the panel, the square's own parent, from within the square's handler; waiting
    // for that means the two earlier clicks have arrived as well.
    xdotool("mousemove --window %1 390 130 click 1 mousemove --window %1 500 80 click 1 "
            "mousemove --window %1 542 198 click 1",
            [] { return !shapes().has("panel"); });
    EXPECT_THAT(takeTrace(), ElementsAre("paper Clicked", "panel Clicked", "square Clicked"));
    EXPECT_TRUE(coloursMatch(pixel(500, 80), ColourValue::Blue));
}

TEST_F(LayoutOnScreenTest, EachTransitionBringsThePageInFromItsOwnSide) {
    Sheet& first = *shapes().getRootSheet();
    Sheet& second = load<Sheet>(kSecondPage);
    shapes().setBackgroundSheet(&load<Sheet>(R"(
        <Shape name="back" factory="Sheet"><ChildList>
          <Shape factory="Frame"><Properties BackgroundEnabled="true" BackgroundColor="0 0 0 1"/></Shape>
        </ChildList></Shape>)"));

    // Where the card, whose place is round (800, 480), shows after seven eighths of the time.
    const struct {
        unsigned type;
        unsigned x;
        unsigned y;
        float brightness = 1;
    } cases[] = {
        {Sheet::Fade, 800, 480, 0.875f}, {Sheet::Shrink, 980, 480},   {Sheet::Grow, 717, 480},
        {Sheet::RotateCCW, 640, 640},    {Sheet::RotateCW, 640, 320}, {Sheet::SlideLeft, 640, 480},
        {Sheet::SlideRight, 960, 480},   {Sheet::SlideTop, 800, 360}, {Sheet::SlideBottom, 800, 600},
    };
    // With an eighth of the way left, a slide is off by 1280 / 8 = 160 pixels across or 960 / 8 =
    // 120 up or down. Grow stands at 0.875, so the card's left edge is at 640 + 70 = 710 instead
    // of 720, which uncovers 717.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Puts the first page back, since the round before ended with the second one as root.
        shapes().setRootSheet(&first);
        second.setInTransitionType(c.type);
        shapes().performTransitionToRootSheet(&second);
        // These add up to 0.35 of the 0.4 seconds.
        for (const float seconds : {0.1f, 0.1f, 0.1f, 0.05f})
            frame(seconds);
        EXPECT_TRUE(coloursMatch(pixel(c.x, c.y), ColourValue::White * c.brightness));

        frame(0.1f);
        const Ogre::Image arrived = screenshot();
        EXPECT_TRUE(coloursMatch(arrived.getColourAt(800, 480, 0), ColourValue::White));
        // A fade does not move the card, so its pixel is the resting place that was just found
        // white.
        if (c.type != Sheet::Fade) {
            EXPECT_TRUE(coloursMatch(arrived.getColourAt(c.x, c.y, 0), ColourValue::Black));
        }
    }
}

} // namespace
