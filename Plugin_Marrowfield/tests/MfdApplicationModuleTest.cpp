/*
 * Plays the game's own rules on top of the engine: what goes along to another level, what a save
 * brings back, what quitting resets, and the play time, the second cursor and the export of names.
 * A test starts the game in the level "forest" and mostly goes on to "car" or to a level made in
 * code. Level files and settings that a test changes are written before startInPlay, since the
 * game reads them as it starts. Where a test loops over several runs, stop or quitting to the menu
 * parts one from the next.
 */
#include "GameTest.h"

#include "screens/Inventory.h"

#include "Loom/ClockManager.h"
#include "Loom/Cursor.h"
#include "Loom/CutsceneManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/LevelManager.h"
#include "Loom/SoundManagerOAL.h"

namespace {

class MfdApplicationModuleTest : public GameTest {};

TEST_F(MfdApplicationModuleTest, ThePlayerAndTheCameraGoAlongToTheNextLevel) {
    startInPlay();
    Loom::Level& forest = level();
    // Kept to tell the very camera that was carried along from another one of the same name.
    const Loom::WeakRef camera(&object("gameCamera"));
    EXPECT_EQ(forest.getActiveCamera(), camera.get());
    quest("Global").setCustomIntVariable("Count", 5);
    // Gives the cursor an image other than the default, so that the check after the level change
    // has something to see.
    hover("stone");
    ASSERT_EQ(Loom::Cursor::getInstance().getImage(), "cursor_use.png");

    changeLevel("car");
    EXPECT_EQ(&object("hero"), game().getPlayer());
    EXPECT_EQ(&object("gameCamera"), camera.get());
    // Both have to leave the old level, or there would be two of them.
    EXPECT_FALSE(forest.has("hero") || forest.has("gameCamera"));
    EXPECT_EQ(quest("Global").getCustomIntVariable("Count"), 0);
    EXPECT_EQ(Loom::Cursor::getInstance().getImage(), Loom::ObjectName::DEFAULT);
    EXPECT_TRUE(object("wheel").hasComponent(Loom::ComponentType::GenericData));

    // Neither comes back a second time from what was kept of a level.
    ASSERT_TRUE(game().saveGame("game"));
    // If a load restored the hero or the camera from the save besides carrying them along, the
    // count would be higher afterwards.
    const unsigned objectCount = level().getObjectCount();
    ASSERT_TRUE(game().loadGame("game"));
    EXPECT_EQ(level().getObjectCount(), objectCount);
    EXPECT_EQ(&object("gameCamera"), camera.get());
}

// Where a level's file names a hero or a camera, the level's objects stand under those names and
// the game's are not put in their place. The game still holds its own player, which is back in
// "forest" and again missing from "car" on the second visit.
TEST_F(MfdApplicationModuleTest, ALevelKeepsAPlayerAndACameraOfItsOwn) {
    gameFolder.write("media-src/levels/car/descriptions/car.characters.level.xml",
                     R"(<Level><GameObject name="hero"/><GameObject name="gameCamera"/></Level>)");
    startInPlay();
    const Loom::WeakRef carried(&object("gameCamera"));

    changeLevel("car");
    EXPECT_NE(&object("hero"), game().getPlayer());
    EXPECT_NE(&object("gameCamera"), carried.get());
    // Tells objects that the level made from the ones that the game carries about.
    EXPECT_TRUE(object("hero").isOwnedByManager() && object("gameCamera").isOwnedByManager());

    changeLevel("forest");
    EXPECT_EQ(&object("hero"), game().getPlayer());
    changeLevel("car");
    EXPECT_NE(&object("hero"), game().getPlayer());
}

// A level's own camera is made anew from what was kept of its level, so it is told by its alias.
TEST_F(MfdApplicationModuleTest, OnlyTheGamesOwnCameraGoesAlongAndALevelKeepsItsOwn) {
    // Adds a camera to a level's files, with the level's name as its SpeakerAlias. The alias
    // serves as a label: for "car" the file is
    // media-src/levels/car/descriptions/car.cameras.level.xml and the label is "car".
    const auto writeOwnCamera = [this](const std::string& levelName) {
        const std::string camera = R"(<GameObject name="gameCamera"><Component factory="Camera"/>
                                        <Component factory="Talk"><Properties SpeakerAlias=")" +
                                   levelName + R"("/></Component></GameObject>)";
        const std::string path = "media-src/levels/" + levelName + "/descriptions/" + levelName;
        gameFolder.write(path + ".cameras.level.xml", "<Level>" + camera + "</Level>");
    };
    // Names whose camera a level has: "none", the alias of the level's own, or "the game's" for
    // one that no manager owns.
    const auto cameraOf = [](const Loom::Level& level) {
        Loom::GameObject* camera = level.getByName("gameCamera");
        return !camera ? "none" : camera->isOwnedByManager() ? camera->get("SpeakerAlias") : "the game's";
    };
    writeOwnCamera("car");
    // The file for "car" stays for both rounds; in the second round "forest" gets one too. So the
    // game's camera first has to skip one level, and then both.
    for (const bool forestHasItsOwn : {false, true}) {
        SCOPED_TRACE(forestHasItsOwn);
        if (forestHasItsOwn)
            writeOwnCamera("forest");
        startInPlay();
        Loom::Level& forest = level();
        const std::string forestCamera = forestHasItsOwn ? "forest" : "the game's";
        ASSERT_EQ(cameraOf(forest), forestCamera);

        // The first visit to "car" makes the level from its files, the second brings back what was
        // kept of it. Both ways have to end with the right camera.
        for (int visit = 0; visit < 2; ++visit) {
            changeLevel("car");
            EXPECT_EQ(cameraOf(level()), "car");
            changeLevel("forest");
            EXPECT_EQ(cameraOf(level()), forestCamera);
        }
        // A save keeps each level with its own camera.
        ASSERT_TRUE(game().saveGame("game"));
        ASSERT_TRUE(game().loadGame("game"));
        EXPECT_EQ(cameraOf(level()), forestCamera);
        changeLevel("car");
        EXPECT_EQ(cameraOf(level()), "car");
        // The next round changes the level files, which takes a new start to be read.
        stop();
    }
}

TEST_F(MfdApplicationModuleTest, ALevelMadeInCodeGetsNeither) {
    startInPlay();
    // Not loading from a file is what marks the level as made in code.
    Loom::LevelManager::getInstance().create("viewer", "Level")->setLoadingFromFile(false);
    changeLevel("viewer");
    EXPECT_FALSE(level().has("hero") || level().has("gameCamera"));
    // The object list has to go on receiving the events of the interface although the game's
    // things were not moved.
    EXPECT_EQ(Wicker::GUI::FrameComponent::DefaultEventListener, &list());
    EXPECT_EQ(LogWatch::count("Not transferring game-stuff"), 1);
}

// The file gives the camera the parts of a freely flown one. The game takes both off and sets the
// hero as the player to follow, so a level may keep them in its files.
TEST_F(MfdApplicationModuleTest, ALevelsOwnCameraIsMadeToFollowThePlayer) {
    gameFolder.write("media-src/levels/forest/descriptions/forest.cameras.level.xml",
                     R"(<Level><GameObject name="gameCamera"><Component factory="Camera"/>
                        <Component factory="FreeCameraController"/><Component factory="FreeCameraInput"/>
                        </GameObject></Level>)");
    startInPlay();
    using enum Loom::ComponentType;
    Loom::GameObject& camera = object("gameCamera");
    EXPECT_FALSE(camera.hasComponent(FreeCameraController) || camera.hasComponent(FreeCameraInput));
    EXPECT_EQ(camera.get("Player"), "hero");
}

TEST_F(MfdApplicationModuleTest, PlayTimeRunsOnWhileTheGameClockIsStopped) {
    startInPlay();
    auto& states = Loom::GameStateManager::getInstance();
    const Loom::Clock& clock = Loom::ClockManager::getInstance().getGameClock();
    // Drops the time that the start took, so that the sum below is exact.
    game().setPlayTime(0);
    states.pushGameStateName("Main");
    // Either state stops the game clock for two seconds, and removing it lets the clock run again.
    // The play time must count both spells, 2 + 2 = 4, so it can't be taken from that clock.
    for (const char* state : {"LevelChange", "MessageBox"}) {
        states.pushGameStateName(state);
        step(2);
        EXPECT_FALSE(clock.isRunning()) << state;
        states.popGameState();
        EXPECT_TRUE(clock.isRunning()) << state;
    }
    EXPECT_EQ(game().getPlayTime(), 4u);
}

TEST_F(MfdApplicationModuleTest, QuittingLeavesNothingOfTheGame) {
    // Quitting from "forest" has to make the current level anew; quitting from "car" has to change
    // the level as well.
    for (const char* lastLevel : {"forest", "car"}) {
        SCOPED_TRACE(lastLevel);
        startInPlay();
        // From here to the cutscene, whatever a new game resets is set to a value other than its
        // default, so that a forgotten reset shows up below. A new field of the game's state
        // belongs in both halves.
        list().addObject("bell");
        Mfd::Inventory::getInstance().addItemName("key");
        game().setCurrentMusic("waltz");
        changeLevel("car");
        // Destroyed in a level that may not be the current one at the end, to show that what was
        // kept of other levels is dropped too.
        level().destroy("wheel");
        changeLevel(lastLevel);
        quest().setCustomVariable("lastUse", "something");
        game().setPlayTime(500);
        game().setHintCount(0);
        game().setHintsEnabled(false);
        game().setMinigameSkipActive(true);
        game().setMinigameSkipTime(60);
        game().setMinigameSkipCutsceneName("cs_skip");
        game().setSecondCursorVisible(true);
        game().setSecondCursorOffset({5, 5});

        // This cutscene ends the game and leads to the menu.
        Loom::CutsceneManager::getInstance().startCutscene("cs_act15_end");
        step(1.1f);
        ASSERT_EQ(topState(), "MfdMenu");
        EXPECT_FALSE(game().isGameInProgress() || shape("frame_forest_main").getVisible());
        EXPECT_EQ(Loom::SoundManagerOAL::getInstance().getCurrentMusic(), "music_menu");

        // With the menu taken away, the play state beneath it shows a game that has begun afresh.
        Loom::GameStateManager::getInstance().popGameState();
        EXPECT_TRUE(level().has("key"));
        EXPECT_EQ(list().getEntryCount(), 0);
        EXPECT_FALSE(shape("inventory_item_1").getVisible());
        EXPECT_EQ(quest().getCustomVariable("lastUse"), "nothing");
        // The new game may already have counted its first second.
        EXPECT_LE(game().getPlayTime(), 1u);
        EXPECT_EQ(game().getHintCount(), 1);
        EXPECT_TRUE(game().getHintsEnabled());
        EXPECT_FALSE(game().getMinigameSkipActive() || game().getMinigameSkipCutsceneName().isValid());
        EXPECT_EQ(game().getMinigameSkipTime(), 10);
        EXPECT_FALSE(game().getSecondCursorVisible());
        EXPECT_EQ(game().getSecondCursorOffset(), Ogre::Vector2::ZERO);
        // The level's music takes over from the menu's with the next frame.
        frame();
        EXPECT_EQ(Loom::SoundManagerOAL::getInstance().getCurrentMusic(), "atmosfear_10_fiction_loop");
        changeLevel("car");
        EXPECT_TRUE(level().has("wheel"));
    }
}

TEST_F(MfdApplicationModuleTest, TheSecondCursorsOffsetScalesWithTheScene) {
    startInPlay();
    game().setSecondCursorOffset({10, 20});
    EXPECT_EQ(shapes().getSoftwareCursorOffset(), Loom::UVector2::pixels(10, 20));
    // The width shrinks to 640 / 1280 = 0.5 and the height to 600 / 960 = 0.625. The smaller
    // factor holds for both directions, so 10, 20 becomes 5, 10.
    resize(640, 600);
    EXPECT_EQ(shapes().getSoftwareCursorOffset(), Loom::UVector2::pixels(5, 10));
}

TEST_F(MfdApplicationModuleTest, PlacesAnObjectUnderTheCursor) {
    options.settings["window_size"] = "1920x1080";
    startInPlay();
    object("frame_forest_main").removeChild(&object("bell"));
    game().setCursorPosition({700, 300});
    // The hero and a name that doesn't exist follow the bell, and must leave it where it was put.
    for (const char* name : {"bell", "hero", "nothing"})
        game().placeObjectUnderCursor(name);
    EXPECT_EQ(centreOf("bell"), Ogre::Vector2(700, 300));
}

// An object without a usable name adds no row: neither the "0x0" nor the name held by GenericData
// turns up. A name without a text gets MISSING_VALUE and stands in both files, in the full list
// after the names that were found.
TEST_F(MfdApplicationModuleTest, ExportsEachDescriptiveNameOnce) {
    gameFolder.write("media-src/levels/forest/descriptions/forest.lights.level.xml",
                     R"(<Level><GameObject name="nameless">
                          <Component factory="Interaction"><Properties DescriptiveName="0x0"/></Component>
                          <Component factory="GenericData"><Properties DescriptiveName="ID_NO"/></Component>
                        </GameObject>
                        <GameObject name="blank"><Component factory="Interaction"/></GameObject></Level>)");
    // Longer than the export, so that a file overwritten without being cut would keep a tail of
    // these letters.
    gameFolder.write("all_descNames.csv", std::string(500, 'x'));
    startInPlay();
    game().createDescNameCSVs();

    const std::string missing = "ID_CHEST;MISSING_VALUE;;Interface;0;\n";
    EXPECT_EQ(gameFolder.read("missing_descNames.csv"), missing);
    EXPECT_EQ(gameFolder.read("all_descNames.csv"), "ID_WHEEL;Wheel;;Interface;0;\n"
                                                    "ID_LEAF;Leaf;;Interface;0;\n"
                                                    "ID_BELL;Bell;;Interface;0;\n" +
                                                        missing);
    EXPECT_FALSE(Loom::ObjectDesc().storeAsBinFile(gameFolder.path() / "copy.bin"));
}

TEST_F(MfdApplicationModuleTest, AnExportThatCannotBeWrittenIsLogged) {
    // Makes a folder of that name, so the file can't be opened for writing. The failure is logged
    // once, and the other list is written all the same.
    gameFolder.write("missing_descNames.csv/in the way", "");
    startInPlay();
    game().createDescNameCSVs();
    EXPECT_EQ(LogWatch::takeErrors("missing_descNames.csv"), 1);
    EXPECT_NE(gameFolder.read("all_descNames.csv"), "");
}

} // namespace
