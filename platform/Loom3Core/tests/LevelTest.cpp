/*
 * Checks how levels are loaded, left, unloaded, saved and entered again, with two small levels,
 * "wood" and "hut", whose files are written before the engine starts. The game object records the
 * calls around the loading screen, and the Lua function note() collects words, so the order of
 * transitions and scripted calls can be compared as text. The tests call start() themselves, which
 * leaves them room to change files first. Calling it again brings up a new engine on the same
 * files and saved games.
 */
#include "WorldTest.h"

#include "Loom/ClockManager.h"
#include "Loom/GameStateManager.h"

#include <OgreAny.h>
#include <OgreTextureManager.h>

using namespace Loom;
using testing::ElementsAre;

namespace {

// The first line keeps the words collected so far when the script runs again on a later load. The
// entry handler is note itself, so its argument, "first", "return" or "loaded", ends up in the
// notes; tostring() lets numbers through too.
constexpr const char* kNotingScript = R"(
    notes = notes or ""
    function note(word) notes = notes .. tostring(word) .. " " end
    wood = {onEnter = note})";

class LevelTest : public WorldTest {
protected:
    void SetUp() override {
        writeObjects("wood", R"(<GameObject name="oak"/> <GameObject name="elm"/> <GameObject name="yew"/>
                                <GameObject name="ash"/> <GameObject name="fir"/>)");
        writeObjects("hut", R"(<GameObject name="stove"/>)");
        writeScript("wood", kNotingScript);
    }

    // Reads and clears, so a check sees just the words noted since the last one. Words end in a
    // blank, as in "return 7 ".
    std::string takeNotes() const {
        const std::string notes = evaluate("notes");
        run("notes = ''");
        return notes;
    }
};

TEST_F(LevelTest, EveryLoadOfTheMainLevelIsBehindTheLoadingScreenOnce) {
    start();
    levels().setMainLevelName("hut");
    EXPECT_THAT(game->takeCalls(),
                ElementsAre("image hut", "started", "leaving wood>hut", "changed wood>hut", "finished"));
    EXPECT_FALSE(level("wood").isLoaded());
    EXPECT_FALSE(object("oak"));

    // Naming the level that is already the main one is no change, so nothing is reloaded or
    // announced.
    levels().setMainLevelName("hut");
    EXPECT_THAT(game->takeCalls(), ElementsAre());

    // Loading the main level directly also shows the loading screen, but without "leaving" and
    // "changed", because the main level stays the same.
    level("hut").unload();
    level("hut").load();
    EXPECT_THAT(game->takeCalls(), ElementsAre("image hut", "started", "finished"));
    EXPECT_TRUE(object("stove"));
}

TEST_F(LevelTest, ALevelIsAsItWasLeftUntilItsStateIsDropped) {
    start();
    level("wood").destroy("elm");
    // No time passes before the level is left, yet the position expected on return is the target:
    // a running animation is stored by its goal and not by the point it has reached.
    object("ash")->animate("Position", Ogre::Any(Ogre::Vector3(1, 2, 3)), 60);
    levels().setMainLevelName("hut");
    levels().setMainLevelName("wood");
    EXPECT_THAT(namesOf(level("wood").getRootObjects()), ElementsAre("oak", "yew", "ash", "fir"));
    EXPECT_EQ(object("ash")->getPosition(), Ogre::Vector3(1, 2, 3));

    level("wood").unload();
    // unload() keeps the state of the level in this description, and load() prefers it to the
    // files. Without it the files count again, and elm is back.
    level("wood").setSaveGameLevelDesc(nullptr);
    level("wood").load();
    EXPECT_TRUE(object("elm"));
}

TEST_F(LevelTest, UnloadingSparesWhatTheLevelDoesNotOwnAndDoesNotCopyIt) {
    start();
    // hero belongs to the test, so unloading must detach it from oak instead of deleting it. It
    // stays as a root object, and the reloaded oak must not bring a second hero along as its
    // child.
    GameObject hero(GameObjectDesc("hero"));
    hero.setOwnedByManager(false);
    object("oak")->addChild(&hero);
    // This keeps fir out of the stored state, which is why it is missing after the reload.
    object("fir")->setSaveGameBehaviour(GameObject::SaveGameBehaviour::NeverSaved);

    level("wood").unload();
    level("wood").load();
    EXPECT_THAT(namesOf(level("wood").getRootObjects()), ElementsAre("hero", "oak", "elm", "yew", "ash"));
    EXPECT_EQ(object("hero"), &hero);
    EXPECT_TRUE(object("oak")->getChildren().empty());
}

TEST_F(LevelTest, UnloadingReleasesOnlyTheLevelsTextures) {
    writeImage("shared.png", 2, 2, Ogre::ColourValue::Red);
    start();
    // The picture is read through Ogre, so the engine must be running before it can be copied into
    // the level's folder. The second start() then finds it there.
    levelFolders.write("wood/own.png", OgreResourceLoader().loadRawData("shared.png"));
    start();
    const auto own = Ogre::TextureManager::getSingleton().load("own.png", "wood");
    const auto shared = Ogre::TextureManager::getSingleton().load("shared.png", Ogre::RGN_DEFAULT);

    levels().setMainLevelName("hut");
    EXPECT_FALSE(own->isLoaded());
    EXPECT_TRUE(shared->isLoaded());
}

TEST_F(LevelTest, TheEntryScriptWaitsForPlayAndLearnsHowThePlayerCame) {
    start();
    // While this state is on the stack, the entry handler of the level is held back.
    GameStateManager::getInstance().pushGameStateName("Menu");
    frame();
    EXPECT_EQ(takeNotes(), "");

    // Saved before it has run, the first visit is still to come.
    ASSERT_TRUE(game->saveGame("early") && game->loadGame("early"));
    GameStateManager::getInstance().popGameState();
    step(0.1f);
    EXPECT_EQ(takeNotes(), "first ");

    // Both changes happen in one script call with no frame between them, so nothing is noted yet.
    // The next frame gives one "return" for the level where the player ended up.
    run("changeLevel('hut') changeLevel('wood')");
    EXPECT_EQ(takeNotes(), "");
    frame();
    EXPECT_EQ(takeNotes(), "return ");

    ASSERT_TRUE(game->saveGame("late") && game->loadGame("late"));
    frame();
    EXPECT_EQ(takeNotes(), "loaded ");
}

TEST_F(LevelTest, DelayedCallsFollowTheGameClockAndStayWithTheirLevelAlsoInASave) {
    start();
    frame();
    takeNotes();
    // Due after 2, 1 and 0.5 on the game clock. The change to hut comes first, so the other two
    // stay behind with wood, with about 1.5 and 0.5 still to go, although step(3) covers their
    // times.
    run("after(2, 'note', 'late') after(1, 'note', 7) after(0.5, 'changeLevel', 'hut')");

    Clock& clock = *app().getClockManager().getByName("DefaultGameClock");
    clock.setRunning(false);
    step(3);
    clock.setRunning(true);
    step(3);
    EXPECT_EQ(levels().getMainLevelName(), "hut");
    EXPECT_EQ(takeNotes(), "");

    ASSERT_TRUE(game->saveGame("waiting"));
    // A new engine knows nothing of the waiting calls, so they can come only from the saved game.
    start();
    ASSERT_TRUE(game->loadGame("waiting"));
    run("changeLevel('wood')");
    // 0.6 is enough for the call with 0.5 left, but not for the one with 1.5 left.
    step(0.6f);
    EXPECT_EQ(takeNotes(), "return 7 ");
    step(3);
    EXPECT_EQ(takeNotes(), "late ");
}

TEST_F(LevelTest, ANewGameLoadsTheFirstLevelAfreshEvenWhenItIsTheMainLevel) {
    start();
    frame();
    // Changes the stored state of both levels, and wood is the main level again, so a new game has
    // to drop both states and reload wood although it is already there.
    run("changeLevel('hut') getObject('stove'):destroy() changeLevel('wood') getObject('oak'):destroy()");
    // Fails unless oak is back by the time it runs. The notes "oak first " show that it comes
    // before the entry handler.
    run("function onNewGame() note(getObject('oak'):getName()) end");
    takeNotes();
    game->takeCalls();

    EXPECT_TRUE(game->startNewGame());
    frame();
    EXPECT_THAT(game->takeCalls(),
                ElementsAre("image wood", "started", "leaving wood>wood", "changed wood>wood", "finished"));
    EXPECT_EQ(takeNotes(), "oak first ");
    levels().setMainLevelName("hut");
    EXPECT_TRUE(object("stove"));
}

TEST_F(LevelTest, ABadObjectOrScriptCostsOnlyItself) {
    // The second pot is refused with an error, while the first pot and the pan remain.
    writeObjects("hut", R"(<GameObject name="pot"/> <GameObject name="pot"/> <GameObject name="pan"/>)");
    writeScript("hut", "\nchangeLevel('wood')");
    start();
    levels().setMainLevelName("hut");
    EXPECT_EQ(LogWatch::takeErrors("hut.lua:2: The level cannot change while one is being loaded"), 1);
    EXPECT_EQ(LogWatch::takeErrors("Level 'hut' cannot make the object 'pot'"), 1);
    EXPECT_THAT(namesOf(level("hut").getRootObjects()), ElementsAre("pot", "pan"));
}

TEST_F(LevelTest, TheReleaseLayoutReadsBinaryDescriptionsAndCompiledScripts) {
    start();
    for (const std::string name : {"wood", "hut"}) {
        // The empty last part gives the path a closing separator, so file names can be appended
        // directly.
        const std::string folder = (levelFolders.path() / name / "").string();
        LevelDesc desc(name);
        ASSERT_TRUE(desc.addGameObjectsFromSources(DefaultResourceLoader(), folder));
        ASSERT_TRUE(desc.storeAsBinFile(folder + name + LevelDesc::kBinarySuffix));
        // With the source emptied, the objects counted at the end can come only from the binary
        // file. The script below is treated the same way.
        writeObjects(name, "");
    }
    const std::string script = (levelFolders.path() / "wood/wood").string();
    // Needs luac5.1 on the search path of the shell.
    ASSERT_EQ(std::system(("luac5.1 -o " + script + ".script.bin " + script + ".lua").c_str()), 0);
    writeScript("wood", "");

    options.settings["load_from_binary_files"] = "true";
    start();
    frame();
    EXPECT_EQ(level("wood").getObjectCount(), 5u);
    EXPECT_EQ(takeNotes(), "first ");
}

} // namespace
