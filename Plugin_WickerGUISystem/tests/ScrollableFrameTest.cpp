/*
 * Drags a content frame about inside a smaller viewport and checks where it comes to rest. The
 * fixture links the two frames, runs a frame and puts the cursor over the viewport, so a test can
 * start with a press. Mouse moves set a goal that the content eases towards, which is why settle()
 * lets time pass before it reads the position.
 */
#include "support/WidgetTest.h"

#include "Wicker/ScrollableFrame.h"

using namespace Wicker::GUI;

namespace {

/// The content is 300 pixels wider than the viewport, and not as high.
class ScrollableFrameTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        viewport = &make<ScrollableFrame>("ScrollableFrame", "viewport", at(500, 100, 200, 200));
        content = &make("Frame", "content", at(0, 0, 500, 100) + "EnabledState='0' BackgroundEnabled='true'");
        viewport->setContentFrame(content);
        frame();
        moveMouse(600, 150);
    }

    /// Where the content comes to rest.
    std::string settle() {
        step(2);
        const Ogre::Vector2 offset = content->getPosition().asAbsolute({0, 0});
        return std::to_string(Loom::Math::round(offset.x)) + " " +
               std::to_string(Loom::Math::round(offset.y));
    }

    ScrollableFrame* viewport = nullptr;
    Frame* content = nullptr;
};

TEST_F(ScrollableFrameTest, ADragScrollsAsFarAsTheContentOverhangs) {
    press();
    moveMouse(650, 170);
    // The move to the right by 50 is held at 0 and not saved up. The next one counts from 650, so
    // 550 gives -100, and the last, by -540, stops at the overhang: 200 - 500 = -300.
    EXPECT_EQ(settle(), "0 0");
    moveMouse(550, 120);
    EXPECT_EQ(settle(), "-100 0");
    moveMouse(10, 120);
    EXPECT_EQ(settle(), "-300 0");
}

TEST_F(ScrollableFrameTest, TheContentEasesAfterTheDrag) {
    press();
    moveMouse(500, 150);
    // The drag by -100 sends the content from 500 to 400, and 0.406 of that way is still left.
    step(0.1f);
    // After its smooth time, a critically damped spring has 3 / e² of the way left.
    EXPECT_NEAR(content->getDerivedAbsolutePosition().x, 400 + 100 * 0.406f, 1);
}

TEST_F(ScrollableFrameTest, ScrollsOnlyWhileTheButtonIsHeld) {
    press();
    key(Loom::KeyCode::PageDown);
    moveMouse(560, 150);
    release();
    moveMouse(510, 150);
    // Only the step from 600 to 560 counts. Neither the key nor the move after the release adds to
    // it.
    EXPECT_EQ(settle(), "-40 0");
}

TEST_F(ScrollableFrameTest, OutlivesItsContent) {
    press();
    moveMouse(560, 150);
    shapes().destroyShape(*content);
    moveMouse(520, 150);
    viewport->setScrollPosition({-10, 0});

    EXPECT_EQ(viewport->getContentFrame(), nullptr);
    const std::vector<Quad> drawn = quads();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].argb, Ogre::ColourValue(1, 0, 0, 0.25f).getAsARGB());
}

} // namespace
