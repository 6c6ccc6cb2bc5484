/*
 * Plays conversations and cutscenes inside a running game and checks who gets the clicks and which
 * state is on top afterwards. Each test starts in play, sets a piece of the story going through
 * lua(), and then moves time on with clicks, keys and step().
 */
#include "GameTest.h"

#include "Loom/GameStateManager.h"

namespace {

using StoryInPlayTest = GameTest;

TEST_F(StoryInPlayTest, TheSceneTakesNoClicksDuringAConversation) {
    gameFolder.write("media/shared/aside.conversation.xml", R"(<Conversation name="aside"><Block>
      <Line text="ID_LOADING"/> <Choice text="ID_LOADING"/>
    </Block></Conversation>)");
    startInPlay();
    ASSERT_TRUE(lua("startConversation('aside')"));

    clickOn("key");
    EXPECT_EQ(LogWatch::count("'aside' offers"), 1) << "the click ends the line";
    // The choice is now on offer, and a click on the scene must neither take the key nor answer.
    clickOn("key");
    EXPECT_TRUE(level().has("key"));

    key(Loom::KeyCode::Down);
    key(Loom::KeyCode::Return);
    step(5);
    // The same click takes the key once the conversation is over, so the earlier ones did aim at
    // it.
    clickOn("key");
    EXPECT_FALSE(level().has("key"));

    // The window may be closed at any time.
    ASSERT_TRUE(lua("startConversation('aside')"));
    frame();
    stop();
}

TEST_F(StoryInPlayTest, ACutsceneOverAMessageBoxRunsToItsEndWhetherOrNotTheBoxIsClosed) {
    startInPlay();
    // The round that leaves the box open comes last, because the ending below needs it there.
    for (const bool escapes : {true, false}) {
        ASSERT_TRUE(lua("MfdApp:showMessageBox(ObjectName('ID_LOADING')) startCutscene('cs_skip')"));
        if (escapes)
            key(Loom::KeyCode::Escape);
        EXPECT_EQ(topState(), "Cutscene");
        step(5);
        EXPECT_EQ(topState(), escapes ? "HiddenObjectGameState" : "MessageBox");
    }

    // The last one takes the box along with the rest of the game.
    ASSERT_TRUE(lua("startCutscene('cs_act15_end')"));
    step(5);
    ASSERT_EQ(topState(), "MfdMenu");
    // What lies under the menu shows whether the box really went.
    Loom::GameStateManager::getInstance().popGameState();
    EXPECT_EQ(topState(), "HiddenObjectGameState");
}

TEST_F(StoryInPlayTest, AnEndingThatShowsTheCreditsReturnsToTheStartMenuAfterThem) {
    replaceGameFile(
        "media/shared/cs_act15_end.cutscene.xml",
        "<Cutscene name='cs_act15_end'><Call time='1' script='MfdApp:showCredits()'/></Cutscene>");
    startInPlay();
    ASSERT_TRUE(lua("startCutscene('cs_act15_end')"));
    step(5);
    EXPECT_EQ(topState(), "Cutscene");
    EXPECT_EQ(rootSheet(), "sheet_credits");

    // The limit of 120 turns credits that never end into a failure, without fixing their length.
    for (int seconds = 0; seconds < 120 && topState() == "Cutscene"; ++seconds)
        step(1);
    step(2);
    EXPECT_EQ(topState(), "MfdMenu");
    EXPECT_EQ(rootSheet(), "sheet_menu_start");
}

} // namespace
