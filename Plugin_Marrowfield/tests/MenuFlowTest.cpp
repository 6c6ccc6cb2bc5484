/*
 * Walks through the start menu, the in-game menu and the layout editor as a player would, with
 * clicks and keys, and checks where each step leads. Progress is read from the root sheet, the
 * stack of game states, the game clock, the sounds and the autosave file. Opening the in-game menu
 * saves the game, so many tests delete or damage that file first and then look at whether it was
 * written again. Transitions take time: a test has to step or settle after an input before it
 * looks at the resulting sheet.
 */
#include "MenuTest.h"

#include "Loom/CutsceneManager.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/LevelManager.h"
#include "Loom/SoundManagerOAL.h"
#include "Loom/TaskManager.h"
#include "Wicker/WickerGUIWindow.h"

#include <algorithm>
#include <functional>

using Loom::KeyCode;
using Mfd::MenuResult;
using Wicker::GUI::Shape;
using Wicker::GUI::TextFrame;

namespace {

class MenuFlowTest : public MenuTest {
protected:
    static Loom::SoundManagerOAL& sound() { return Loom::SoundManagerOAL::getInstance(); }
    // Reads as an empty string when there is no such file, which the tests below use to show that
    // nothing was saved.
    std::string autosave() const { return userFolder.read("saves/autosave_0.sav"); }

    static constexpr const char* kEditing = "GUIEditingGameState";
    /// Opens the layout editor, or leaves it.
    void editorKeys() { key(KeyCode::F10, Loom::KeyModifier::Control | Loom::KeyModifier::Shift); }
};

TEST_F(MenuFlowTest, EachButtonLeavesItsSheetWithItsResult) {
    constexpr const char* kEscapeKey = nullptr;
    // Each row starts on the sheet where the row before it ended. start_new_game appears with two
    // outcomes: the first time there is no save and the game starts at once; after quitting there
    // is an autosave, so the same button leads to the question on sheet_menu_startnewgame.
    const struct {
        const char* button;
        MenuResult result;
        const char* sheet;
    } walk[] = {
        {"start_options", MenuResult::None, "sheet_menu_options"},
        {"options_back", MenuResult::OptionsLeft, "sheet_menu_start"},
        {"start_change_profile", MenuResult::None, "sheet_menu_userprofile"},
        {kEscapeKey, MenuResult::ProfilesLeft, "sheet_menu_start"},
        {"start_change_profile", MenuResult::None, "sheet_menu_userprofile"},
        {"game_player1_userprofile", MenuResult::ProfileChosen, "sheet_menu_start"},
        {kEscapeKey, MenuResult::None, "sheet_menu_start"},
        {"start_credits", MenuResult::None, "sheet_credits"},
        {kEscapeKey, MenuResult::None, "sheet_menu_start"},
        {"start_new_game", MenuResult::StartNewGame, "sheet"},
        {"ingame_options", MenuResult::None, "sheet_menu_options"},
        {"button_save_options1", MenuResult::OptionsLeft, "sheet_menu_ingame"},
        {"ingame_options", MenuResult::None, "sheet_menu_options"},
        {kEscapeKey, MenuResult::OptionsLeft, "sheet_menu_ingame"},
        {"ingame_continue", MenuResult::BackToGame, "sheet"},
        {kEscapeKey, MenuResult::BackToGame, "sheet"},
        {"ingame_exit", MenuResult::None, "sheet_menu_backtomainmenu"},
        {kEscapeKey, MenuResult::None, "sheet_menu_backtomainmenu"},
        {"quit_confirmation_no", MenuResult::None, "sheet_menu_ingame"},
        {"ingame_exit", MenuResult::None, "sheet_menu_backtomainmenu"},
        {"quit_confirmation_yes", MenuResult::QuitToMainMenu, "sheet_menu_start"},
        {"start_new_game", MenuResult::None, "sheet_menu_startnewgame"},
        {kEscapeKey, MenuResult::None, "sheet_menu_startnewgame"},
        {"button_no_startnewgame1", MenuResult::None, "sheet_menu_start"},
        {"start_continue", MenuResult::ContinueFromAutosave, "sheet"},
        {"ingame_exit", MenuResult::None, "sheet_menu_backtomainmenu"},
        {"quit_confirmation_yes", MenuResult::QuitToMainMenu, "sheet_menu_start"},
        {"start_new_game", MenuResult::None, "sheet_menu_startnewgame"},
        {"button_yes_startnewgame1", MenuResult::StartNewGame, "sheet"},
    };

    openStartMenu();
    for (const auto& row : walk) {
        SCOPED_TRACE(testing::Message() << "row " << &row - walk);
        // After a row that ended in play the menu has to be opened again, so the row's input
        // always meets a menu. This is why Escape can give BackToGame in a row that follows one
        // ending in "sheet".
        if (rootSheet() == "sheet")
            openInGameMenu();
        row.button ? clickOn(row.button) : key(KeyCode::Escape);
        // The result is read straight after the input, before the step below lets the menu act on
        // it and change the sheet or leave.
        EXPECT_EQ(controller()->getResult(), row.result);

        step(2);
        ASSERT_EQ(rootSheet(), row.sheet);
        const bool isPlaying = rootSheet() == "sheet";
        ASSERT_EQ(stateStack(), isPlaying ? kPlaying : kInMenu);
        EXPECT_EQ(isGameClockRunning(), isPlaying);
        EXPECT_EQ(shapes().getBackgroundSheet() == nullptr, isPlaying);
    }
}

TEST_F(MenuFlowTest, ANewGameStartsAfreshAndContinueGoesOnFromTheSave) {
    // The same autosave lies ready for both passes, so the difference in the level comes from the
    // button alone: the bell is missing from the save and present in a new game.
    for (const bool continues : {true, false}) {
        leaveAutosave();
        openStartMenu();
        EXPECT_FALSE(game().isGameInProgress());
        choose(continues ? "start_continue" : "start_new_game");
        if (!continues)
            choose("button_yes_startnewgame1");

        EXPECT_TRUE(game().isGameInProgress());
        EXPECT_EQ(level().has("bell"), !continues);
        EXPECT_TRUE(shape("menu_frame").getVisible());
        // leaf1 is on the list and still survives the click, because the menu's frame is visible
        // and the scene does not take input yet.
        list().addObject("leaf1");
        clickOn("leaf1");
        EXPECT_FALSE(level().has("leaf1")) << "the scene takes no clicks";
        stop();
    }
}

TEST_F(MenuFlowTest, TheMenuTakesNoClickInItsFirstSecond) {
    startAtMenu();
    // Just short of the second in which clicks are ignored. The click must be lost altogether and
    // not kept for later, so the sheet is checked only after settling.
    step(0.85f);
    clickOn("start_options");
    settle();
    EXPECT_EQ(rootSheet(), "sheet_menu_start");

    choose("start_options");
    EXPECT_EQ(rootSheet(), "sheet_menu_options");
}

TEST_F(MenuFlowTest, ContinueIsDisabledWithoutASave) {
    openStartMenu();
    // Dimmed to about 0.36; with a save the same button has an alpha of 1. It also keeps the
    // resting font scale of 0.7 under the cursor, where an enabled button grows to 0.85.
    EXPECT_FLOAT_EQ(shape("start_continue").getAlpha(), 92 / 255.0f);
    choose("start_continue");
    EXPECT_EQ(rootSheet(), "sheet_menu_start");
    EXPECT_FLOAT_EQ(shape<TextFrame>("start_continue").getFontScale(), 0.7f);
}

TEST_F(MenuFlowTest, TheButtonUnderTheCursorGrowsAndGetsTheArrow) {
    openStartMenu();
    const auto& button = shape<TextFrame>("start_options");
    const Shape& arrow = shape("cursor_arrow_start1");

    hover("start_options");
    step(0.3f);
    EXPECT_FLOAT_EQ(button.getFontScale(), 0.85f);
    EXPECT_TRUE(arrow.getVisible());
    // The arrow takes its height from the button, 12 pixels further down, and its distance from
    // the left edge is a fixed hundredth of the width.
    EXPECT_EQ(arrow.getPosition(), (Loom::UVector2{{0.01f, 0}, {button.getPosition().y.scale, 12}}));

    moveMouse(1200, 900);
    step(0.3f);
    EXPECT_FLOAT_EQ(button.getFontScale(), 0.7f);
    EXPECT_FALSE(arrow.getVisible());

    choose("start_options");
    // The cursor leaves the button's place while another sheet is shown, so the button gets no
    // chance to notice it on its own sheet. On return it must be back at its resting size all the
    // same.
    moveMouse(1200, 900);
    escape();
    EXPECT_FLOAT_EQ(button.getFontScale(), 0.7f) << "the clicked button stayed highlighted";
    EXPECT_FALSE(arrow.getVisible());
}

TEST_F(MenuFlowTest, HoveringAndClickingAreHeard) {
    // The output and the volume are set before the game starts. With the loopback output the test
    // can render the sound into memory, and with the music silent a loud sample can only come from
    // the interface.
    options.settings["sound_output"] = Loom::SoundManagerOAL::kLoopbackOutput;
    options.settings["music_volume"] = "0";
    openStartMenu();
    const auto isHeard = [] {
        constexpr int kSeconds = 3;
        // Two channels of three seconds each, long enough for a short sound to end within one
        // call. Each call renders the sound onwards from where the last one stopped.
        std::vector<float> samples(2 * kSeconds * Loom::SoundManagerOAL::kLoopbackRate);
        sound().renderLoopback(samples);
        return std::ranges::max(samples) > 0.01f;
    };
    // Thrown away: it plays out whatever opening the menu has started, so that this is not taken
    // for a hover or a click.
    isHeard();

    hover("start_continue");
    click();
    EXPECT_FALSE(isHeard());
    hover("start_options");
    EXPECT_TRUE(isHeard());
    // The second call shows that the hover sound is played once on entering the button and does
    // not repeat while the cursor rests there.
    EXPECT_FALSE(isHeard());
    click();
    EXPECT_TRUE(isHeard());
}

TEST_F(MenuFlowTest, TheInGameMenuPutsTheGameAsideAndGivesItBack) {
    startInPlay();
    game().setSecondCursorVisible(true);

    clickOn("menu_button");
    settle();
    EXPECT_EQ(rootSheet(), "sheet_menu_ingame");
    EXPECT_TRUE(game().hasSaveGame("autosave"));
    // Both the second cursor and the ambience belong to the game and are put aside while the menu
    // is open; the end of the test checks that leaving the menu brings them back.
    EXPECT_FALSE(game().getSecondCursorVisible());
    EXPECT_FALSE(sound().getCurrentAmbient().isValid());
    EXPECT_TRUE(shape("bg").getBackgroundImageEnabled());
    EXPECT_EQ(shape("slideshowframe_background").getAlpha(), 0);

    // Going to the question and back changes the background of the in-game menu: the image on "bg"
    // is switched off and the slideshow frame becomes visible.
    choose("ingame_exit");
    choose("quit_confirmation_no");
    EXPECT_FALSE(shape("bg").getBackgroundImageEnabled());
    EXPECT_EQ(shape("slideshowframe_background").getAlpha(), 1);

    choose("ingame_continue");
    EXPECT_TRUE(game().getSecondCursorVisible());
    EXPECT_EQ(sound().getCurrentAmbient(), "atmo_forest");
    EXPECT_EQ(sound().getCurrentMusic(), "atmosfear_10_fiction_loop");
}

TEST_F(MenuFlowTest, TheMenuDoesNotOpenAgainAtOnce) {
    startInPlay();
    key(KeyCode::Escape);
    step(0.6f);
    key(KeyCode::Escape);
    step(0.4f);
    ASSERT_EQ(stateStack(), kPlaying);
    // The opening above has already saved. Without that file, a refused opening that saved
    // nevertheless would show up as a new one.
    std::filesystem::remove(userFolder.path() / "saves/autosave_0.sav");

    EXPECT_FALSE(game().openInGameMenu());
    EXPECT_EQ(autosave(), "");
    // The request 0.4 s after leaving the menu was refused; another 1.1 s are enough for Escape to
    // open it. Return is tried first to show that not every key does.
    step(1.1f);
    key(KeyCode::Return);
    EXPECT_EQ(stateStack(), kPlaying);
    key(KeyCode::Escape);
    EXPECT_EQ(stateStack(), kInMenu);
}

TEST_F(MenuFlowTest, TheMenuNeitherOpensNorSavesOverAStateThatWillPopItself) {
    startInPlay();
    auto& states = Loom::GameStateManager::getInstance();
    // Each of these states is tried with the direct call, the key and the button. The state must
    // still be on top afterwards, since popGameState takes away whatever is there and would
    // otherwise remove a menu.
    for (const char* state : {"MessageBox", "Cutscene", "Conversation", "LevelChange"}) {
        states.pushGameStateName(state);
        EXPECT_FALSE(game().openInGameMenu()) << state;
        key(KeyCode::Escape);
        clickOn("menu_button");
        EXPECT_EQ(topState(), state);
        states.popGameState();
    }
    EXPECT_EQ(autosave(), "");
    // No time has passed since the refusals, so this succeeds only if they did not start the wait
    // that follows a real opening.
    EXPECT_TRUE(game().openInGameMenu()) << "a refusal started the countdown";
}

TEST_F(MenuFlowTest, AContinueThatFailsBringsTheStartMenuBackAndLeavesTheSave) {
    const std::function<void()> mishaps[] = {
        [] {
            const auto fail = [](const Loom::EventArgs&) { throw Loom::Exception("half-way through"); };
            auto& levels = Loom::LevelManager::getInstance();
            // Fires a single time, so it breaks the continue that comes next and no later level
            // change.
            levels.connect(levels.EventMainLevelChanged, Loom::createEventHandler(fail), 0,
                           Loom::Lifetime::Sender, Loom::Shots::Single);
        },
        [this] { userFolder.write("saves/autosave_0.sav", "damaged since the menu looked at it"); },
    };

    leaveAutosave();
    openStartMenu();
    for (const auto& mishap : mishaps) {
        mishap();
        // Read after the mishap, because the second one changes the file itself. The comparison
        // below is with the damaged text, which must stay as it is too.
        const std::string before = autosave();
        choose("start_continue");
        settle();
        EXPECT_GE(LogWatch::takeErrors("autosave_0"), 1);
        ASSERT_EQ(rootSheet(), "sheet_menu_start");
        EXPECT_EQ(stateStack(), kInMenu);
        EXPECT_FALSE(game().isGameInProgress());

        // Asking for the in-game menu without a game in progress must not write a save over the
        // one that failed to load.
        openInGameMenu();
        EXPECT_EQ(autosave(), before);
    }
    choose("start_options");
    EXPECT_EQ(rootSheet(), "sheet_menu_options");
}

TEST_F(MenuFlowTest, ThePlayerIsToldOverTheMenuWhenSavingOrContinuingFails) {
    const auto note = [] {
        auto& window = dynamic_cast<Wicker::GUI::WickerGUIWindow&>(
            *Loom::GUIWindowManager::getInstance().getByName("Loom/OnScreenText", Loom::IfMissing::Throw));
        // The window's text counts only while its frame is visible; otherwise the note is empty.
        return window.getFrame()->_getVisible() ? window.getText() : "";
    };

    leaveAutosave();
    openStartMenu();
    userFolder.write("saves/autosave_0.sav", "damaged since the menu looked at it");
    choose("start_continue");
    settle();
    EXPECT_GE(LogWatch::takeErrors("autosave_0"), 1);
    ASSERT_EQ(rootSheet(), "sheet_menu_start");
    EXPECT_EQ(note(), "The saved game could not be loaded.");

    startInPlay();
    std::filesystem::remove(userFolder.path() / "saves/autosave_0.sav");
    // Writing a file below this path turns autosave_0.sav into a folder, so the game cannot write
    // its save there. The real file has to be removed first, as it would stand in the way of the
    // folder.
    userFolder.write("saves/autosave_0.sav/in the way", "");
    openInGameMenu();
    EXPECT_GE(LogWatch::takeErrors("autosave_0"), 1);
    ASSERT_EQ(rootSheet(), "sheet_menu_ingame");
    EXPECT_EQ(note(), "The game could not be saved.");
}

TEST_F(MenuFlowTest, QuittingLeavesNothingForTheNextGame) {
    // One pass quits from the level that lies behind the start menu and one from another level, as
    // both must end in the same clean state.
    for (const char* levelName : {"forest", "car"}) {
        SCOPED_TRACE(levelName);
        startInPlay();
        // A trace of the old game: the leaf must be back once a new one has started.
        level().destroy("leaf1");
        changeLevel(levelName);
        game().setSecondCursorVisible(true);

        openInGameMenu();
        choose("ingame_exit");
        // Counted from here, since the sheet may have been reached before in the same log. Only
        // the two arrivals caused by quitting are of interest.
        const int arrivals = LogWatch::count("Root sheet changed to 'sheet_menu_start'");
        choose("quit_confirmation_yes");
        settle();
        EXPECT_EQ(LogWatch::count("Root sheet changed to 'sheet_menu_start'") - arrivals, 2)
            << "once before the loading screen and once after it, or the menu flashes";
        EXPECT_FALSE(shape("menu_frame").getVisible());
        EXPECT_FALSE(game().isGameInProgress());
        EXPECT_EQ(level().getName(), "forest");
        EXPECT_FALSE(shape("frame_forest_main").getVisible());
        EXPECT_EQ(sound().getCurrentMusic(), "music_menu");
        EXPECT_FLOAT_EQ(shape("sheet_menu_start").getAlpha(), 1);
        // Fully visible because opening the in-game menu left an autosave. For the same reason the
        // new game below has to be confirmed.
        EXPECT_FLOAT_EQ(shape("start_continue").getAlpha(), 1);

        choose("start_new_game");
        choose("button_yes_startnewgame1");
        EXPECT_EQ(stateStack(), kPlaying);
        EXPECT_TRUE(level().has("leaf1"));
        EXPECT_FALSE(game().getSecondCursorVisible());
        stop();
    }
}

TEST_F(MenuFlowTest, TheLastCutsceneEndsAtAStartMenuThatWorks) {
    startInPlay();
    Loom::CutsceneManager::getInstance().startCutscene("cs_act15_end");
    step(3);
    EXPECT_EQ(rootSheet(), "sheet_menu_start");
    EXPECT_EQ(stateStack(), kInMenu);

    // Play starts without the question about an existing save, so the cutscene has left no
    // autosave behind.
    choose("start_new_game");
    EXPECT_EQ(stateStack(), kPlaying);
}

TEST_F(MenuFlowTest, ExitEndsTheRun) {
    openStartMenu();
    clickOn("start_exit");
    ASSERT_TRUE(Loom::TaskManager::getInstance().isStopRequested());
    // The stop has already been requested, so the run ends by itself and gets as far as its
    // closing step, which the log shows.
    app().run();
    EXPECT_EQ(LogWatch::count("postRun ran"), 1);
}

TEST_F(MenuFlowTest, ASheetThatCannotBeLoadedIsReportedAndTheOldOneStays) {
    // Cut off in the middle of a tag, so reading the sheet fails when the options are opened.
    replaceGameFile("media/shared/textures/interface/menu_options.gui_sheet.xml", "<Shape");
    openStartMenu();
    choose("start_options");
    EXPECT_GE(LogWatch::takeErrors("menu_options.gui_sheet.xml"), 1);
    EXPECT_EQ(rootSheet(), "sheet_menu_start");
}

TEST_F(MenuFlowTest, TheLayoutEditorOpensOverPlayAndTheMenuAndGivesEachBackAsItWas) {
    constexpr unsigned kEditorKeys = Loom::KeyModifier::Control | Loom::KeyModifier::Shift;
    startInPlay();
    key(KeyCode::F10, kEditorKeys);
    EXPECT_EQ(stateStack(), std::string(kPlaying) + " " + kEditing);
    step(0.1f);
    EXPECT_EQ(sound().getCurrentAmbient(), "atmo_forest");
    key(KeyCode::F10, kEditorKeys);
    EXPECT_EQ(stateStack(), kPlaying);

    openInGameMenu();
    ASSERT_EQ(stateStack(), kInMenu);
    // Kept as a pointer to see that the editor leaves this very sheet in place and does not put up
    // another.
    const Wicker::GUI::Sheet* background = shapes().getBackgroundSheet();
    ASSERT_NE(background, nullptr);
    key(KeyCode::F10, kEditorKeys);
    step(0.1f);
    EXPECT_EQ(stateStack(), std::string(kInMenu) + " " + kEditing);
    EXPECT_EQ(shapes().getBackgroundSheet(), background);
    EXPECT_EQ(rootSheet(), "sheet_menu_ingame");

    key(KeyCode::F10, kEditorKeys);
    settle();
    EXPECT_EQ(stateStack(), kInMenu);
    EXPECT_EQ(rootSheet(), "sheet_menu_ingame");
    choose("ingame_continue");
    EXPECT_EQ(stateStack(), kPlaying);
}

TEST_F(MenuFlowTest, EscapeOverTheLayoutEditorClosesItAndNeitherSavesNorOpensAMenu) {
    startInPlay();
    step(2);
    for (const bool overMenu : {false, true}) {
        SCOPED_TRACE(overMenu ? "over the menu" : "over play");
        if (overMenu)
            openInGameMenu();
        const std::string below = stateStack();
        // Over the menu there is a save from opening it a moment ago. It has to go, or the check
        // for an empty file would say nothing about Escape.
        std::filesystem::remove(userFolder.path() / "saves/autosave_0.sav");
        editorKeys();
        ASSERT_EQ(stateStack(), below + " " + kEditing);

        EXPECT_FALSE(game().openInGameMenu()) << "as the HUD's button asks";
        escape();
        EXPECT_EQ(stateStack(), below);
        EXPECT_TRUE(autosave().empty()) << "saved";
    }

    // The last pass ran over the menu, so one Escape closed the editor and the menu is still
    // there; the next one leads back to play.
    EXPECT_EQ(rootSheet(), "sheet_menu_ingame");
    EXPECT_FALSE(isGameClockRunning());
    escape();
    EXPECT_EQ(stateStack(), kPlaying);
    EXPECT_TRUE(isGameClockRunning());
    EXPECT_EQ(shapes().getBackgroundSheet(), nullptr);
    EXPECT_EQ(sound().getCurrentAmbient(), "atmo_forest");
    openInGameMenu();
    EXPECT_EQ(stateStack(), kInMenu);
}

TEST_F(MenuFlowTest, QuittingToTheMainMenuUnderTheLayoutEditorLeavesTheEditorFirst) {
    startInPlay();
    step(2);
    editorKeys();
    ASSERT_EQ(stateStack(), std::string(kPlaying) + " " + kEditing);
    // Called with the editor on top of play. The stack must end without the editor, and not with a
    // menu lying above it.
    game().quitToMainMenu();
    step(2);
    EXPECT_EQ(stateStack(), kInMenu);
    EXPECT_EQ(rootSheet(), "sheet_menu_start");
    escape();
    EXPECT_EQ(stateStack(), kInMenu) << "the start menu stays";
}

TEST_F(MenuFlowTest, AMenuThatLeavesForTheEditorBelowItPutsItselfAwayAndOpensWholeNextTime) {
    startInPlay();
    editorKeys();
    // Pushed directly because openInGameMenu refuses while the editor is open. The menu therefore
    // lies on the editor and, when left, returns to it and not to play.
    Loom::GameStateManager::getInstance().pushGameStateName("MfdMenu"); // as a script's quitting does
    settle();
    ASSERT_EQ(rootSheet(), "sheet_menu_ingame");

    choose("ingame_continue");
    ASSERT_EQ(stateStack(), std::string(kPlaying) + " " + kEditing);
    EXPECT_EQ(shapes().getBackgroundSheet(), nullptr);
    EXPECT_NE(sound().getCurrentMusic(), "music_menu");
    EXPECT_TRUE(isGameClockRunning());

    // With the editor closed, the usual way in must give a complete menu again, with nothing left
    // over from the one that was pushed.
    editorKeys();
    openInGameMenu();
    ASSERT_EQ(stateStack(), kInMenu);
    EXPECT_EQ(rootSheet(), "sheet_menu_ingame");
    choose("ingame_continue");
    EXPECT_EQ(stateStack(), kPlaying);
}

TEST_F(MenuFlowTest, WhatTheLayoutEditorChangedIsInNoSave) {
    startInPlay();
    const Ogre::Vector2 home = centreOf("chest");
    hover("chest");
    editorKeys();
    key(KeyCode::W);
    press(KeyCode::Space);
    moveMouse(home + Ogre::Vector2(100, 0));
    // Lets the editor see the new cursor position while the key is still held; the release then
    // ends the move.
    frame();
    release(KeyCode::Space);
    // Makes sure that the chest has really moved by 100. Otherwise finding it at home later would
    // prove nothing.
    ASSERT_LT(centreOf("chest").distance(home + Ogre::Vector2(100, 0)), 0.01f);
    EXPECT_FALSE(game().saveGame("game"));

    editorKeys();
    // Closing the editor undoes the move, so the autosave written by the next opening of the menu
    // holds the old place. Continuing from that save confirms it.
    EXPECT_EQ(centreOf("chest"), home);
    openInGameMenu();
    choose("ingame_exit");
    choose("quit_confirmation_yes");
    settle();
    choose("start_continue");
    ASSERT_EQ(stateStack(), kPlaying);
    EXPECT_EQ(centreOf("chest"), home);
}

} // namespace
