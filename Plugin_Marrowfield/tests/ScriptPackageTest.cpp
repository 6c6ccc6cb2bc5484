/*
 * Runs Lua snippets in the running game and checks that the calls offered to scripts reach the C++
 * side, return the right values and refuse wrong arguments. Most tests are tables whose rows run
 * from top to bottom in one game, so a row can build on what earlier rows left behind. Results
 * come back either through valuesOf, which passes them through the quest variable lastUse, or by
 * asking the game directly where scripts have no getter. lua() returns false when a snippet fails,
 * and the error is then found in the log.
 */
#include "GameTest.h"

#include "Loom/Cursor.h"
#include "Wicker/DragNDropSupport.h"

#include <functional>

namespace {

class ScriptPackageTest : public GameTest {
protected:
    // Sets up globals that the snippets share. N'key' is Lua's short form of the call N('key') and
    // makes an ObjectName. The variable list refers to the hidden object list of this moment, so
    // snippets can use it just as long as that list lives.
    void SetUp() override {
        startInPlay();
        ASSERT_TRUE(
            lua("N = ObjectName; V = Vector4(0, 0, 0, 0); list = MfdApp:getCurrentHiddenObjectList()"));
    }

    /// The values of a Lua expression, with blanks between them.
    std::string valuesOf(const std::string& expression) {
        // Each value goes through tostring first, because table.concat accepts strings and numbers
        // but no booleans.
        lua("local values = {" + expression + R"(}
            for i = 1, #values do values[i] = tostring(values[i]) end
            Quests.Story.lastUse = '<' .. table.concat(values, ' ') .. '>')");
        // Takes off the two marks around the text: "<true 7.5>" has 10 characters, and the 8 from
        // the second one on are "true 7.5".
        const std::string text = quest().getCustomVariable("lastUse");
        return text.substr(1, text.size() - 2);
    }
};

TEST_F(ScriptPackageTest, CallsReachTheGameWithTheirDefaultsAndResults) {
    // Order matters here: the key that one row drops is fetched by the next, and the rows that use
    // list stand before the one that loads a game. Numbers lose their fraction toward zero where
    // whole ones are needed: a radius of -1.5 becomes -1, and 1.9 hints become 1, which two added
    // and one removed turn into 2. A radius of 2.9 counts as 2, so the bell, third in the list, is
    // not found.
    const struct {
        // Statements to run first. When empty, the question is about the state that the row before
        // has left, or is itself the call under test.
        const char* call;
        // One or more expressions. A call that returns several values, such as saveGame with its
        // result and the name, adds them all when it stands last.
        const char* question;
        const char* answer;
    } rows[] = {
        {"MfdApp:setGameMode(N'Demo')", "MfdApp:getGameMode():toString()", "Demo"},
        {"MfdApp:setStartingLevel(N'car')", "MfdApp:getStartingLevel():toString()", "car"},
        {"MfdApp:setSubtitlesEnabled(false)", "MfdApp:getSubtitlesEnabled()", "false"},
        {"MfdApp:setSubtitlesEnabled()", "MfdApp:getSubtitlesEnabled()", "true"},

        {"Inventory:addItemName(N'key')", "Inventory:hasItemName(N'key'), findObject('key') == nil",
         "true true"},
        {"Inventory:dropItemName(N'key')", "Inventory:hasItemName(N'key'), exists(findObject('key'))",
         "false true"},
        {"key = getObject('key'); Inventory:addItem(key)", "Inventory:hasItem(key)", "true"},
        {"Inventory:dropItem(key)", "Inventory:hasItem(key), exists(key)", "false true"},
        {"Inventory:addItem(key); Inventory:removeItem(key)", "exists(key)", "false"},
        {"Inventory:addItemName(N'lens'); Inventory:removeItemName(N'lens')",
         "Inventory:hasItemName(N'lens'), exists(findObject('lens'))", "false false"},

        {"list:addObject(N'leaf1'); list:addTextEntry(N'Look'); list:addObject(N'bell')",
         "list:isGameObjectInList(N'bell'), list:isGameObjectInList(N'bell', 2.9)", "true false"},
        {"", "list:isTypeInList(N'Look'), list:isTypeInList(N'Look', 1)", "true false"},
        {"list:removeObject(N'leaf1'); list:removeTextEntry(N'Look')", "list:isTypeInList(N'ID_BELL', 1)",
         "true"},
        {"list:setDefaultSearchRadius(-1.5)", "list:getDefaultSearchRadius()", "-1"},
        {"list:setDefaultSearchRadius(math.huge)", "list:getDefaultSearchRadius() > 1e6", "true"},
        {"MfdApp:storeCurrentHiddenObjectList(N'kept'); list:clear()", "list:isTypeInList(N'ID_BELL')",
         "false"},
        {"MfdApp:restoreHiddenObjectList(N'kept')", "list:isTypeInList(N'ID_BELL')", "true"},

        {"MfdApp:setHintCount(1.9); MfdApp:addHint(); MfdApp:addHint(); MfdApp:removeHint()",
         "MfdApp:getHintCount()", "2"},
        {"MfdApp:showHint(true)", "MfdApp:getHintCount()", "2"},
        {"MfdApp:showHint()", "MfdApp:getHintCount()", "1"},
        {"MfdApp:setHintsEnabled(false)", "MfdApp:getHintsEnabled()", "false"},
        {"MfdApp:clearCurrentHiddenObjectList()", "list:isTypeInList(N'ID_BELL')", "false"},

        {"MfdApp:setMinigameSkipActive(true); MfdApp:setMinigameSkipTime(7.5); "
         "MfdApp:setCurrentMinigameSkipTime(1.25)",
         "MfdApp:getMinigameSkipActive(), MfdApp:getMinigameSkipTime(), MfdApp:getCurrentMinigameSkipTime()",
         "true 7.5 1.25"},
        {"MfdApp:setMinigameSkipCutsceneName(N'cs_skip')", "MfdApp:getMinigameSkipCutsceneName():toString()",
         "cs_skip"},
        {"MfdApp:setSecondCursorVisible(true); MfdApp:setSecondCursorOffset(Vector2(3, -4))",
         "MfdApp:getSecondCursorVisible(), MfdApp:getSecondCursorOffset().y", "true -4"},

        {"", "MfdApp:saveGame('slot')", "true slot"},
        {"", "MfdApp:loadGame('slot')", "true slot"},
        {"", "MfdApp:stopMovie('none.ogg')", "none.ogg"},
        {"", "MfdApp:stopMovie(nil) == ''", "true"},
        {"", "type(Mfd.ScriptingHelper), type(Mfd.HiddenObjectList.Entry)", "table table"},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(lua(row.call)) << row.call;
        EXPECT_EQ(valuesOf(row.question), row.answer) << row.call << " / " << row.question;
        // Lets the game run on between rows, so that they do not all happen within a single frame.
        step(0.1f);
    }
}

TEST_F(ScriptPackageTest, CallsThatAScriptCannotReadBackTakeEffect) {
    // Writes the choices for forest, the current level, and then for car, with "+loop" where the
    // flag is set. A level without an entry makes at() throw.
    const auto sounds = [](const Mfd::LevelSoundMap& choices) {
        std::string text;
        for (const char* level : {"forest", "car"})
            text += choices.at(level).name.toString() + (choices.at(level).flag ? "+loop " : " ");
        return text;
    };
    // References to the game's own maps, so the same two variables show the state after each
    // script call.
    const Mfd::LevelSoundMap& music = game().getLevelSounds().getMusicMap();
    const Mfd::LevelSoundMap& ambient = game().getLevelSounds().getAmbientMap();

    EXPECT_TRUE(lua("MfdApp:setCurrentMusic(N'waltz'); MfdApp:setMusicForLevel(N'car', N'rain', true)"));
    EXPECT_TRUE(lua("MfdApp:setCurrentAmbient(N'rain', true); MfdApp:setAmbientForLevel(N'car', N'waltz')"));
    // The calls without a loop argument leave the flag off: waltz in forest's music and in car's
    // ambience.
    EXPECT_EQ(sounds(music) + sounds(ambient), "waltz rain+loop rain+loop waltz ");
    // Stopping puts the name "stop" in place of the current level's choice and leaves the choice
    // for car alone.
    EXPECT_TRUE(lua("MfdApp:stopCurrentMusic(); MfdApp:stopCurrentAmbient()"));
    EXPECT_EQ(sounds(music) + sounds(ambient), "stop rain+loop stop waltz ");

    EXPECT_TRUE(lua("MfdApp:setCursorPosition(Vector2(30, 40))"));
    EXPECT_EQ(Loom::Cursor::getInstance().getPosition().abs(), Ogre::Vector2(30, 40));
    // The effect leaves nothing to ask for, so the check is that all three forms, with no, one and
    // two arguments, run without a Lua error.
    EXPECT_TRUE(lua(
        "MfdApp:playPickupEffect(); MfdApp:playPickupEffect(N'key'); MfdApp:playPickupEffect(N'key', true)"));
}

TEST_F(ScriptPackageTest, CallsThatChangeWhatThePlayerSeesTakeEffect) {
    const struct {
        const char* call;
        // Has to be false before the call and true after it, so a row cannot pass on a state that
        // was already there. Hiding the message box therefore needs the row that shows it.
        std::function<bool()> hasHappened;
    } rows[] = {
        {"MfdApp:stopDragging()", [] { return !Wicker::GUI::DragNDropSupport::getInstance().isDragging(); }},
        {"MfdApp:placeObjectUnderCursor(N'bell')",
         [] {
             // The mouse rests at (900, 600) after the moves below, and a distance under 2 pixels
             // is near enough.
             return centreOf("bell").distance({900, 600}) < 2;
         }},
        {"MfdApp:setInGameGUIVisible(false)", [] { return !shape("menu_frame").getVisible(); }},
        {"MfdApp:showMessageBox(N'ID_BELL')", [] { return topState() == "MessageBox"; }},
        {"MfdApp:hideMessageBox()", [] { return topState() != "MessageBox"; }},
        {"MfdApp:showInitialBackgroundImage()", [] { return shapes().has("conv_bg_img"); }},
        {"MfdApp:createDescNameCSVs()", [this] { return !gameFolder.read("all_descNames.csv").empty(); }},
        {"MfdApp:showCredits()", [] { return rootSheet() == "sheet_credits"; }},
        {"MfdApp:quitToMainMenu()", [] { return rootSheet() == "sheet_menu_start"; }},
    };

    game().setInGameGUIVisible(true);
    // Taken out of its frame, the bell is no longer part of the level's picture until the script
    // places it.
    object("frame_forest_main").removeChild(&object("bell"));
    // Starts a drag and keeps the button down, which gives the first row something to stop.
    hover("stone");
    press();
    moveMouse(centreOf("stone") + 5);
    moveMouse(900, 600);
    step(0.6f);
    for (const auto& row : rows) {
        EXPECT_FALSE(row.hasHappened()) << row.call;
        EXPECT_TRUE(lua(row.call)) << row.call;
        // The effects are checked after 1.2 seconds of play and not right after the call, which
        // leaves time for a change of screen.
        step(1.2f);
        EXPECT_TRUE(row.hasHappened()) << row.call;
    }
}

TEST_F(ScriptPackageTest, OnlyTheGamesModuleIsCastToItsClass) {
    // A module of the base class is not the game's own, so the cast has to give null and not a
    // pointer of the wrong type.
    Loom::ApplicationModule other{Loom::ObjectDesc()};
    EXPECT_EQ(Mfd::MfdApplicationModule::toSelfType(&other), nullptr);
}

TEST_F(ScriptPackageTest, AWrongCallIsALuaError) {
    // The Lua variable stays behind when its object is destroyed, and a row below passes it on to
    // hasItem.
    ASSERT_TRUE(lua("gone = getObject('key'); gone:destroy()"));
    frame();

    // The rows cover a plain string in place of an ObjectName, missing and nil arguments, a wrong
    // or missing self, a destroyed object and one argument too many.
    const struct {
        const char* call;
        const char* error;
    } rows[] = {
        {"Inventory:addItemName('key')", "error in function 'addItemName'."},
        {"Inventory:addItemName()", "error in function 'addItemName'."},
        {"Inventory:addItemName(nil)", "error in function 'addItemName'."},
        {"Inventory:addItem(nil)", "error in function 'addItem'."},
        {"Inventory:hasItem(gone)", "error in function 'hasItem'."},
        {"Inventory.addItemName(MfdApp, N'lens')", "error in function 'addItemName'."},
        {"Mfd.Inventory:getInstancePtr(1)", "error in function 'getInstancePtr'."},
        {"Mfd.MfdApplicationModule:toSelfType(Inventory)", "error in function 'toSelfType'."},
        {"MfdApp:addHint(1)", "error in function 'addHint'."},
        {"MfdApp:setHintCount('many')", "error in function 'setHintCount'."},
        {"MfdApp:setInGameGUIVisible()", "error in function 'setInGameGUIVisible'."},
        {"MfdApp:showMessageBox(N'ID_BELL', V)", "error in function 'showMessageBox'."},
        {"MfdApp:playPickupEffect(true)", "error in function 'playPickupEffect'."},
        {"MfdApp:playMovie('movie.ogg', nil, V)", "error in function 'playMovie'."},
        {"MfdApp.getGameMode(nil)", "invalid 'self' in function 'getGameMode'"},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(lua(row.call)) << row.call;
        // Taking the error out of the log keeps it from being counted for a later row with the
        // same text.
        EXPECT_EQ(LogWatch::takeErrors(row.error), 1) << row.call;
    }
    // None of the refused calls may have taken effect: a message box, for one, would now be the
    // state on top.
    EXPECT_EQ(topState(), "HiddenObjectGameState");
}

TEST_F(ScriptPackageTest, AListThatWasKeptPastItsEndIsALuaError) {
    ASSERT_TRUE(lua("MfdApp:saveGame('slot')"));
    // Three ways to end the current list. Loading comes before quitting to the main menu, because
    // a load is refused there.
    for (const char* ending :
         {"MfdApp:loadGame('slot')", "MfdApp:clearSaveGameInfo()", "MfdApp:quitToMainMenu()"}) {
        SCOPED_TRACE(ending);
        ASSERT_TRUE(lua("kept = MfdApp:getCurrentHiddenObjectList()"));
        ASSERT_TRUE(lua(ending));
        // Marks the list that is current now. If the old reference led to this one, clear would
        // remove the entry, and the last check would notice.
        EXPECT_TRUE(lua("MfdApp:getCurrentHiddenObjectList():addTextEntry(N'Look')"));

        EXPECT_FALSE(lua("kept:clear()"));
        EXPECT_EQ(LogWatch::takeErrors("invalid 'self' in function 'clear'"), 1);
        EXPECT_TRUE(list().isTypeInList("Look"));
    }
}

} // namespace
