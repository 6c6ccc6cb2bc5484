/*
 * Tests the credits roll, both from the start menu and as the closing roll over a running game.
 * The fixture replaces the string table with a small one before the start, which fixes the rows
 * and the length of the roll. The tests then step through time and look at the root sheet, the
 * roll's alpha and the game clock.
 */
#include "MenuTest.h"

#include <gmock/gmock.h>

using Wicker::GUI::TextListFrame;

namespace {

class CreditsTest : public MenuTest {
protected:
    /// The six lines of the roll need 17 seconds, at one a second.
    CreditsTest() {
        // The ids have two gaps on purpose: there is no 001_NAME_003 and no 004_TITLE.
        // 001_NAME_004 and 005_TITLE lie behind them and must not be listed.
        std::string table = R"(<StringTable name="Interface">)";
        for (const char* id : {"001_TITLE", "001_DESCRIPTION_001", "001_NAME_001", "001_NAME_002",
                               "001_NAME_004", "002_TITLE", "003_TITLE", "005_TITLE"})
            table += std::string(R"(<String id="ID_CREDITS_)") + id + R"(" text="Line"/>)";
        replaceGameFile("media/localized/english/Interface.credits.strings.xml", table + "</StringTable>");
    }

    static TextListFrame& roll() { return shape<TextListFrame>("textListFrame_Credits"); }
};

TEST_F(CreditsTest, TheRollListsTheStringsUpToEachGap) {
    startInPlay();
    game().showCredits();
    // A second call while the roll is up must not add the rows twice.
    game().showCredits();

    std::vector<std::string> rows;
    for (int i = 0; const TextListFrame::ListEntry* entry = roll().getListElement(i); ++i)
        rows.push_back(entry->stringTableID.toString() + (entry->flags ? " small" : ""));
    EXPECT_THAT(rows, testing::ElementsAre("ID_CREDITS_001_TITLE", "ID_CREDITS_001_DESCRIPTION_001 small",
                                           "ID_CREDITS_001_NAME_001 small", "ID_CREDITS_001_NAME_002 small",
                                           "ID_CREDITS_002_TITLE", "ID_CREDITS_003_TITLE"));
}

TEST_F(CreditsTest, TheStartMenuComesBackWhenTheRollEnds) {
    openStartMenu();
    choose("start_credits");
    key(Loom::KeyCode::Return);
    // After 16 of the 17 seconds the roll still shows; two more take it past its end.
    step(16);
    EXPECT_EQ(rootSheet(), "sheet_credits");

    step(2);
    EXPECT_EQ(rootSheet(), "sheet_menu_start");
    EXPECT_FALSE(isGameClockRunning());
    choose("start_options");
    EXPECT_EQ(rootSheet(), "sheet_menu_options");
}

TEST_F(CreditsTest, TheClosingRollStopsTheGameClockUntilItsEndOrEscape) {
    startInPlay();
    // The first round lets the roll run out, the second breaks it off after two seconds. Both must
    // leave the same state behind.
    for (const bool escapes : {false, true}) {
        game().showCredits();
        step(escapes ? 2 : 17);
        EXPECT_FALSE(isGameClockRunning());
        EXPECT_EQ(roll().getAlpha(), 1);

        escapes ? escape() : step(2.5f);
        EXPECT_TRUE(isGameClockRunning());
        EXPECT_EQ(roll().getAlpha(), 0);
        EXPECT_EQ(rootSheet(), "sheet_credits");
        EXPECT_EQ(stateStack(), kPlaying);
    }

    // The closing roll has faded to alpha 0, and the menu's roll uses the same shape, so it has to
    // become visible again.
    game().quitToMainMenu();
    step(2);
    choose("start_credits");
    EXPECT_EQ(roll().getAlpha(), 1);
}

TEST_F(CreditsTest, QuittingEndsTheClosingRoll) {
    startInPlay();
    game().showCredits();
    step(2);
    game().quitToMainMenu();
    EXPECT_EQ(shape("sheet").getAlpha(), 1) << "the loading screen could not be seen";
    step(2);

    // With the roll gone, Escape must have nothing left to close that would restart the clock.
    escape();
    EXPECT_EQ(rootSheet(), "sheet_menu_start");
    EXPECT_FALSE(isGameClockRunning());
}

} // namespace
