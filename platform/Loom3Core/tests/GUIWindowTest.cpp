/*
 * Tests windows that are requested by name, their animation and the timed note on the screen. The
 * fixture starts the application without a GUI, and PlainWindow::install() supplies one, so what a
 * test does before that call shows the behaviour without a GUI.
 */
#include "PlainWindow.h"
#include "support/EngineTest.h"

using namespace Loom;

namespace {

class GUIWindowTest : public EngineTest {
protected:
    void SetUp() override { start(); }

    GUIWindowManager& windows() const { return app().getGUIWindowManager(); }
};

TEST_F(GUIWindowTest, ANameGivesTheSameWindowUntilItIsFreed) {
    EXPECT_EQ(windows().requestImageElement("plate"), nullptr) << "no GUI yet";

    PlainWindow::install();
    // A weak reference does not keep the window alive, so it turns empty when the window is freed.
    const WeakRef plate(windows().requestImageElement("plate"));
    ASSERT_TRUE(plate);
    EXPECT_EQ(windows().requestImageElement("plate"), plate);

    windows().freeImageElement(plate->getDynamicName());
    EXPECT_FALSE(plate);
    EXPECT_EQ(windows().getObjectCount(), 0u);
}

TEST_F(GUIWindowTest, AlphaAndSizeCanBeAnimated) {
    PlainWindow::install();
    GUIWindow& bar = *windows().requestImageElement("bar");
    // Both animations take one second. After a quarter of it, alpha has gone from 1 to 0.75 on its
    // way to 0, and the size has covered a quarter of the way from zero: 100 of 400 and 0.25 of 1.
    bar.animate("Alpha", 0.0f, 1);
    bar.animate("SizeAsVector4", Ogre::Vector4(0, 400, 1, 0), 1);

    frame(0.25f);
    EXPECT_EQ(bar.getAlpha(), 0.75f);
    EXPECT_EQ(bar.getSize(), (UVector2{{0, 100}, {0.25f, 0}}));
}

TEST_F(GUIWindowTest, ANoteStaysForItsTimeAndANewOneReplacesIt) {
    app().showText("Without a GUI this is only logged.", 1);
    EXPECT_EQ(LogWatch::count("only logged"), 1);

    PlainWindow::install();
    app().showText("First", 1);
    // 0.9 of 1 second has passed, so the first note is still up when the second replaces it.
    step(0.9f);
    EXPECT_EQ(PlainWindow::shownText("Loom/OnScreenText"), "First");

    app().showText("Second", 2);
    // By now the first note's second is long over, which must not remove the second note. That one
    // has 0.1 seconds left, and the next step of 0.2 ends it and frees its window.
    step(1.9f);
    EXPECT_EQ(PlainWindow::shownText("Loom/OnScreenText"), "Second");
    step(0.2f);
    EXPECT_EQ(windows().getObjectCount(), 0u);
}

} // namespace
