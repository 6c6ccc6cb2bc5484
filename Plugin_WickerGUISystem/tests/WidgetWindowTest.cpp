// Widget, and the SimpleButton that closes it.

#include "support/WidgetTest.h"

using namespace Wicker::GUI;

namespace {

// Windows are made at 300,200 with a size of 200x100, and requests to close them are counted,
// because the event by itself does not remove the window.
class WidgetWindowTest : public WidgetTest {
protected:
    Frame& makeWindow(const std::string& properties = "") {
        Frame& window = make("Widget", "window", at(300, 200, 200, 100) + properties);
        on(window, "EventCloseButtonClicked", [this] { ++closeRequests; });
        return window;
    }

    int closeRequests = 0;
};

TEST_F(WidgetWindowTest, FifteenPiecesTileTheTitleBarAndTheFrameBelowIt) {
    const Frame& window = makeWindow();
    // Three columns by five rows. The top two rows, 24 high, are the title bar; the frame below
    // keeps the full 100 asked for, so the window ends at 324 and not at 300. Piece 4, for
    // example, is in column 1 and row 1 and spans 308,208 to 492,224.
    const float xs[] = {300, 308, 492, 500};
    const float ys[] = {200, 208, 224, 232, 316, 324};

    const std::vector<Quad> drawn = quads();
    ASSERT_EQ(drawn.size(), 16u);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(drawn[i].box, (Box{xs[i % 3], ys[i / 3], xs[i % 3 + 1], ys[i / 3 + 1]})) << i;
    EXPECT_EQ(drawn.back().box, (Box{480, 201, 498, 219}));
    EXPECT_TRUE(window.containsAbsolute({301, 323}));
    EXPECT_FALSE(window.containsAbsolute({301, 325}));
}

TEST_F(WidgetWindowTest, TheCloseButtonKeepsItsCornerWithACentredPivot) {
    makeWindow("PivotAlignment='5'");
    // With the pivot centred the window spans 200 to 400 and starts at 150: half of 100 is taken
    // off, without the title bar. The button keeps its distance of 2 from the right and 1 from the
    // top.
    EXPECT_EQ(quads().back().box, (Box{380, 151, 398, 169}));
}

TEST_F(WidgetWindowTest, OnlyKeyOneOnTheCloseButtonAsksToClose) {
    addChildBehindParts(makeWindow());
    // The default click hits the button but is not key 1. Further down, key 1 hits the window but
    // not the button.
    click(490, 210);
    EXPECT_EQ(closeRequests, 0);

    mapKey(Loom::KeyCode::MouseMiddle, 1);
    click(400, 280, Loom::KeyCode::MouseMiddle);
    EXPECT_EQ(closeRequests, 0);
    click(490, 210, Loom::KeyCode::MouseMiddle);
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(WidgetWindowTest, AHandlerMayDestroyItFromTheCloseButton) {
    // The window goes away while its own button is still handling the key. The frame afterwards
    // has to run without either of them.
    destroyOn(makeWindow(), "EventCloseButtonClicked");
    frame();
    mapKey(Loom::KeyCode::MouseMiddle, 1);
    click(490, 210, Loom::KeyCode::MouseMiddle);
    frame();
    EXPECT_FALSE(shapes().has("window"));
}

TEST_F(WidgetWindowTest, TheActiveWindowHandsKeysOnToTheChildUnderTheCursor) {
    Frame& child = make("Frame", "child", at(20, 40, 30, 30));
    makeWindow().addChild(&child);
    int presses = 0;
    on(child, Shape::EventPressed, [&] { ++presses; });
    frame();

    // Makes the window active by a click outside the child, which covers 320 to 350 by 240 to 270.
    // After that the cursor moves over the child without a click.
    click(450, 300);
    moveMouse(330, 250);
    frame();
    key(Loom::KeyCode::PageDown);
    EXPECT_EQ(presses, 1);
}

TEST_F(WidgetWindowTest, ASimpleButtonStaysPushedUntilTheActivationKeyIsReleased) {
    const Frame& button = make("SimpleButton", "button", at(100, 100, 18, 18));
    // A frame has to pass before the image reflects the last input.
    const auto look = [&] {
        frame();
        return button.getBackgroundImageName();
    };

    EXPECT_EQ(look(), "CloseButtonNormal");
    moveMouse(105, 105);
    // Another key leaves the button at hover. Once the activation key is down, neither releasing
    // the other key nor moving away ends the pushed look.
    press(Loom::KeyCode::MouseRight);
    EXPECT_EQ(look(), "CloseButtonHover");
    press();
    release(Loom::KeyCode::MouseRight);
    moveMouse(500, 500);
    EXPECT_EQ(look(), "CloseButtonPushed");
    release();
    EXPECT_EQ(look(), "CloseButtonNormal");
}

} // namespace
