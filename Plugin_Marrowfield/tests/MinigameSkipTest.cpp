/*
 * Follows the skip bar of a minigame from the first second to the cutscene that its button starts.
 * The game's skip settings drive it: once skipping is active, the bar fills over the skip time,
 * then the button fades in, and a click on it starts the named cutscene. Time passes only through
 * step and frame, so the tests state exactly how far the bar has come.
 */
#include "GameTest.h"

#include "Loom/GUIWindowManager.h"

namespace {

class MinigameSkipTest : public GameTest {
protected:
    void SetUp() override { startInPlay(); }

    // A missing window throws, so the helpers below can return references.
    static Loom::GUIWindow& window(const std::string& name) {
        return *Loom::GUIWindowManager::getInstance().getByName("Mfd/Interface/Image/" + name,
                                                                Loom::IfMissing::Throw);
    }
    static Loom::GUIWindow& banner() { return window("TimebarSkipBackgroundMinigame"); }
    static Loom::GUIWindow& button() { return window("ButtonSkipMinigame"); }
    static float barWidth() { return window("TimebarSkipMinigame").getSize().x.offset; }
    static int skips() { return quest().getCustomIntVariable("skips"); }

    void hoverButton() {
        moveMouse(640, 43);
        step(0.2f);
    }

    void revealButton() {
        // With no time to wait the bar is full at once, and the one second goes to fading in the
        // button.
        game().setMinigameSkipTime(0);
        game().setMinigameSkipActive(true);
        step(1);
    }
};

TEST_F(MinigameSkipTest, TheBarFillsAndThenRevealsTheButton) {
    step(1);
    EXPECT_FALSE(banner().isVisible());
    game().setMinigameSkipActive(true);
    step(5);
    EXPECT_TRUE(banner().isVisible());
    // Half of the default ten seconds gives half of the 492 pixels, 246.
    EXPECT_NEAR(barWidth(), 492 / 2, 10);
    step(5);
    // Ten seconds are just up here; the button appears in the step that follows.
    EXPECT_FALSE(button().isVisible());

    step(0.1f);
    EXPECT_EQ(barWidth(), 492);
    EXPECT_TRUE(button().isVisible() && button().isEnabled());
    EXPECT_LT(button().getAlpha(), 0.2f);
    step(1);
    // At rest the button stays at 0.7; it becomes opaque under the mouse.
    EXPECT_FLOAT_EQ(button().getAlpha(), 0.7f);
    hoverButton();
    EXPECT_FLOAT_EQ(button().getAlpha(), 1);

    game().setMinigameSkipActive(false);
    EXPECT_FALSE(banner().isVisible() || button().isVisible());
    EXPECT_EQ(game().getCurrentMinigameSkipTime(), 0);
}

TEST_F(MinigameSkipTest, TheButtonStartsItsCutsceneOnce) {
    revealButton();
    hoverButton();
    click();
    // Without a cutscene the click is ignored, and the button stays for a later one.
    EXPECT_TRUE(game().getMinigameSkipActive()) << "no cutscene was named";

    game().setMinigameSkipCutsceneName("cs_skip");
    click();
    EXPECT_EQ(topState(), "Cutscene");
    EXPECT_FALSE(game().getMinigameSkipActive());
    step(3);
    ASSERT_EQ(topState(), "HiddenObjectGameState");

    // Leaves the button and comes back, so the second click is a real new attempt. The count must
    // stay at 1.
    moveMouse(10, 500);
    frame();
    hoverButton();
    click();
    frame();
    EXPECT_EQ(button().getAlpha(), 0);
    EXPECT_EQ(banner().getAlpha(), 0);
    EXPECT_EQ(skips(), 1);
}

TEST_F(MinigameSkipTest, ALoadedGameShowsTheButtonAsItWasSaved) {
    game().setMinigameSkipCutsceneName("cs_skip");
    game().setMinigameSkipActive(true);
    ASSERT_TRUE(game().saveGame("early"));
    // "early" holds a bar that has just begun, "late" a button fully shown.
    revealButton();
    ASSERT_TRUE(game().saveGame("late"));

    ASSERT_TRUE(game().loadGame("early"));
    EXPECT_FALSE(button().isVisible());

    revealButton();
    hoverButton();
    click();
    moveMouse(10, 500);
    step(3);
    // The button has been used and has gone, so loading "late" has to bring it back, and not
    // merely leave it standing.
    ASSERT_EQ(skips(), 1);
    ASSERT_TRUE(game().loadGame("late"));
    step(1);
    EXPECT_TRUE(button().isVisible() && button().isEnabled());
    EXPECT_FLOAT_EQ(button().getAlpha(), 0.7f);
}

} // namespace
