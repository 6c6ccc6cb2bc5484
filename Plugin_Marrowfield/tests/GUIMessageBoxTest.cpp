/*
 * Tests the message box that scripts open over the game. Each test starts in play with a
 * two-second conversation added to the game folder, opens the box through Lua and then uses the
 * mouse and keys as a player would. The checks compare the top game state, the game clock and the
 * look of the box's shapes. Several of them repeat a step or add another state on top, since
 * closing must take away the box's own state and no other.
 */
#include "GameTest.h"

#include "Loom/ClockManager.h"
#include "Loom/GameStateManager.h"
#include "Wicker/EditingGameState.h"

namespace {

using Loom::KeyCode;
using Loom::UVector2;

constexpr const char* kPanel = "ImageFrame/messagebox_frame";
constexpr const char* kText = "TextFrame/messagebox_text";
constexpr const char* kButton = "ImageFrame/messagebox_button";
constexpr const char* kPlay = "HiddenObjectGameState";

class GUIMessageBoxTest : public GameTest {
protected:
    void SetUp() override {
        gameFolder.write(
            "media/shared/chat.conversation.xml",
            R"(<Conversation name="chat"><Block><Line text="ID_BELL" seconds="2"/></Block></Conversation>)");
        startInPlay();
    }

    void open() {
        ASSERT_TRUE(lua("MfdApp:showMessageBox(ObjectName('ID_RIDDLE'))"));
        // Long enough for the panel to reach full alpha, which the first test checks.
        step(0.6f);
    }

    static bool gameClockRuns() { return Loom::ClockManager::getInstance().getGameClock().isRunning(); }
};

TEST_F(GUIMessageBoxTest, PausesPlayUntilItsButtonIsClicked) {
    EXPECT_FALSE(shape(kPanel).getVisible());
    // The second round shows that a closed box can be opened again with the same result.
    for (int round = 0; round < 2; ++round) {
        open();
        EXPECT_EQ(textOf(kText), "Solve the riddle");
        // The window is 1280 x 960: half its width is 640, and 0.15 * 960 + 100 gives 244.
        EXPECT_EQ(centreOf(kPanel), Ogre::Vector2(640, 0.15f * 960 + 100));
        EXPECT_EQ(shape(kPanel).getAlpha(), 1);
        EXPECT_FALSE(gameClockRuns());

        // Neither a click beside the button nor Return closes the box.
        clickOn(kText);
        key(KeyCode::Return);
        EXPECT_EQ(topState(), "MessageBox");

        clickOn(kButton);
        EXPECT_EQ(topState(), kPlay);
        EXPECT_TRUE(gameClockRuns());
        // The mouse still rests on the button while the panel fades, so this click tries to close
        // the box a second time.
        click();
        EXPECT_EQ(topState(), kPlay) << "the fading button is dead";
        step(0.4f);
        EXPECT_FALSE(shape(kPanel).getVisible());
    }
}

TEST_F(GUIMessageBoxTest, EscapeClosesItAndOnlyThenReachesTheMenu) {
    open();
    key(KeyCode::Escape);
    EXPECT_EQ(topState(), kPlay);
    key(KeyCode::Escape);
    EXPECT_EQ(topState(), "MfdMenu");
}

TEST_F(GUIMessageBoxTest, EscapeOverTheLayoutEditorLeavesTheEditorAndTheBoxOpen) {
    open();
    key(KeyCode::F10, Loom::KeyModifier::Control | Loom::KeyModifier::Shift);
    ASSERT_EQ(topState(), Wicker::GUI::EditingGameState::kName);
    key(KeyCode::Escape);
    EXPECT_EQ(topState(), "MessageBox");
    EXPECT_TRUE(shape(kPanel).getVisible());
    key(KeyCode::Escape);
    EXPECT_EQ(topState(), kPlay);
}

TEST_F(GUIMessageBoxTest, AnOpenBoxTakesANewMessageAndIsClosedOnce) {
    open();
    ASSERT_TRUE(
        lua("MfdApp:showMessageBox(ObjectName('No id'), Vector4(0, 100, 0, 50), Vector4(0.5, 0, 0, 300))"));
    frame();
    EXPECT_EQ(textOf(kText), "No id");
    // The vectors hold scale and offset for x, then for y. The position is (100, 50), and the size
    // is 0.5 * 1280 = 640 by 300, so the centre lies 320 and 150 further on.
    EXPECT_EQ(centreOf(kPanel), Ogre::Vector2(100 + 320, 50 + 150));

    // The second call finds the box closed and must not pop the play state.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(lua("MfdApp:hideMessageBox()"));
        EXPECT_EQ(topState(), kPlay);
    }
}

TEST_F(GUIMessageBoxTest, ABoxThatWasNeverSeenDoesNotStayInTheWay) {
    list().addObject("bell");
    // Shown and hidden within one script, with no frame between. A panel left in place would catch
    // the click meant for the bell.
    ASSERT_TRUE(lua("MfdApp:showMessageBox(ObjectName('ID_RIDDLE')); MfdApp:hideMessageBox()"));
    step(0.4f);
    clickOn("bell");
    EXPECT_FALSE(list().isGameObjectInList("bell"));
}

TEST_F(GUIMessageBoxTest, TheButtonLightsUpUnderTheMouseOnly) {
    const auto expectButton = [&](const std::string& state, float size) {
        step(0.15f);
        EXPECT_EQ(pictureOf(kButton), "interface_messagebox_button_" + state + ".dds");
        EXPECT_EQ(shape(kButton).getSize(), UVector2::pixels(size, size));
    };

    open();
    const Ogre::Vector2 centre = centreOf(kButton);
    hover(kButton);
    expectButton("on", 80);
    // The button grows from 64 to 80 pixels about its centre, so the centre must stay put.
    EXPECT_EQ(centreOf(kButton), centre);
    hover(kText);
    expectButton("off", 64);

    clickOn(kButton);
    // The box was closed with the mouse on its button. Opened again with the mouse elsewhere, it
    // must not still be lit.
    hover("gate");
    open();
    expectButton("off", 64);
}

TEST_F(GUIMessageBoxTest, ClosingLeavesAloneAConversationThatCameOnTop) {
    open();
    ASSERT_TRUE(lua("startConversation('chat')"));
    frame();
    key(KeyCode::Escape);
    EXPECT_EQ(topState(), "Conversation");

    // The conversation's line lasts two seconds. Play is then on top at once, so the box's state
    // has gone from beneath it.
    step(2.2f);
    EXPECT_EQ(topState(), kPlay);
    EXPECT_TRUE(gameClockRuns());
}

} // namespace
