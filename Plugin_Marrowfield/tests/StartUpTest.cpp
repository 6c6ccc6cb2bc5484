/*
 * Starts the game over and over from the folders and settings that a test prepares, and checks
 * what the start leaves behind: the state on top, the level, the resource locations, the window's
 * size and the log. A start is what reads gameFolder, userFolder and options, so a test changes
 * these first, starts, and then looks. Several tests start more than once, and what an earlier
 * start or step left on the disk still counts for the next. Errors that a test provokes are
 * claimed by their text with LogWatch::takeErrors, which also gives their number. The tests of the
 * window's size do without a start and put their questions to the application module itself.
 */
#include "GameTest.h"

#include "app/LevelsDesc.h"
#include "app/MfdPlugin.h"
#include "app/VideoAdapter.h"

#include "Loom/ConversationManager.h"
#include "Loom/CutsceneManager.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/LevelManager.h"
#include "Loom/QuestManagerDesc.h"
#include "Loom/Serializer.h"
#include "Loom/StringMultiTable.h"
#include "Loom/TalkComponent.h"
#include "ZoneTree/MaterialReferenceManager.h"

#include <OgreResourceGroupManager.h>
#include <gmock/gmock.h>

using testing::ElementsAre;
using Wicker::GUI::Sheet;

namespace {

/// The smallest archive that OGRE accepts: it holds the empty file "x".
std::string makeZip() {
    // The zeros are made by count because a literal that becomes a std::string ends at its first
    // zero byte.
    const auto zeros = [](std::size_t count) { return std::string(count, '\0'); };
    // 31 bytes: the 30 of a local header, then the name. The "\1" is the low byte of the name's
    // length, and the zeros before it say that the file is stored, with no bytes.
    const std::string file = "PK\3\4" + zeros(22) + "\1" + zeros(3) + "x";
    // 47 bytes: the 46 of a directory entry, then the name. The last zeros of the 17 are the
    // offset of the local header, which is right because the file comes first.
    const std::string directory = "PK\1\2" + zeros(24) + "\1" + zeros(17) + "x";
    // A size as four bytes, lowest first. One char is enough for the two parts measured here, 31
    // and 47 bytes; a part of 256 bytes or more would be written wrongly.
    const auto sizeOf = [&](const std::string& part) { return static_cast<char>(part.size()) + zeros(3); };
    const std::string oneEntry = "\1" + zeros(1);
    // The end record gives the directory's size and then its offset, which equals the size of the
    // file part before it. With its 22 bytes the archive comes to 100.
    return file + directory + "PK\5\6" + zeros(4) + oneEntry + oneEntry + sizeOf(directory) + sizeOf(file) +
           zeros(2);
}

class StartUpTest : public GameTest {
protected:
    // The strings are copied out while the temporary pointer that the call returns still holds
    // them.
    static std::vector<std::string> locationsOf(const std::string& group) {
        return *Ogre::ResourceGroupManager::getSingleton().listResourceLocations(group);
    }
};

// A level without a name stays in the list as "", and the second "b" stays too, while the XML
// comment and the element of another name are dropped.
TEST(LevelsDescTest, KeepsTheLevelsInFileOrderInBothForms) {
    Mfd::LevelsDesc desc;
    ASSERT_TRUE(desc.initFromXmlText(
        R"(<Any><Level name="b"/><!-- no --><Other name="c"/><Level/><Level name="a"/><Level name="b"/></Any>)"));
    EXPECT_THAT(desc.levelNames, ElementsAre("b", "", "a", "b"));

    Mfd::LevelsDesc read;
    // The old entry has to vanish: reading bytes replaces the list and does not add to it.
    read.levelNames = {"stale"};
    read.initFromBytes(desc.storeAsBytes());
    EXPECT_EQ(read.levelNames, desc.levelNames);
}

// A name that is not recognised counts as not weak, and so does an empty one.
TEST(VideoAdapterTest, KnowsTheWeakOnesByTheirNames) {
    EXPECT_TRUE(Mfd::isWeakVideoAdapter("GeForce FX 5200"));
    EXPECT_TRUE(Mfd::isWeakVideoAdapter("Mobile Intel(R) Express"));
    EXPECT_FALSE(Mfd::isWeakVideoAdapter("Radeon HD 4850"));
    EXPECT_FALSE(Mfd::isWeakVideoAdapter(""));
}

TEST_F(StartUpTest, WithoutAMenuPlayBeginsAtOnce) {
    // The two blanks between the words come out as one in the stamp, which the pattern below
    // checks.
    gameFolder.write("version", "1.2  beta");
    for (const char* mode : {"None", ""}) {
        startGame(mode);
        EXPECT_EQ(topState(), "HiddenObjectGameState");
        EXPECT_TRUE(game().isGameInProgress());
        // The HUD and the scene must both show; the test of the menu has the reverse, where
        // neither may.
        EXPECT_TRUE(shape("menu_frame").getVisible() && shape("frame_forest_main").getVisible());
    }

    const Loom::GUIWindow* stamp = app().getGUIWindowManager().getByName("build_stamp");
    EXPECT_THAT(stamp->getText(), testing::MatchesRegex(R"( 1\.2 beta  \(.{11}\) \(Strings Enabled\))"));
    EXPECT_FALSE(stamp->isVisible());

    // The result does not matter here. The lookup is made for its side effect, an entry in the
    // user's log folder.
    Loom::StringMultiTable::getInstance().getString("Interface", "ID_UNHEARD_OF");
    EXPECT_THAT(userFolder.read("logs/missingStringIDs.log"), testing::HasSubstr("ID_UNHEARD_OF"));
}

TEST_F(StartUpTest, ALanguageWithoutItsTextsIsShownInEnglishAndTheLogSaysSo) {
    // The order of the cases counts. The English texts are deleted in the second one and do not
    // come back, so a case that needs them has to stand before it.
    const struct {
        const char* language;
        bool hasEnglish;
        const char* logged;
        const char* shown;
    } cases[] = {
        {"french", true,
         "no texts in the language 'french' (media/localized/french is missing): the game shows the texts in "
         "english",
         "Leaf"},
        {"french", false,
         "no texts in the language 'french' (media/localized/french is missing): the game "
         "shows the string IDs",
         "ID_LEAF"},
        {"english", false, "no texts in the language 'english'", "ID_LEAF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // In the third case the folder is already gone; remove_all then deletes nothing and does
        // not throw.
        if (!c.hasEnglish)
            std::filesystem::remove_all(gameFolder.path() / "media/localized/english");
        options.settings["language"] = c.language;
        startInPlay();
        EXPECT_EQ(LogWatch::takeErrors(c.logged), 1);
        // With no table to look in, the ID itself comes back as the text.
        EXPECT_EQ(Loom::StringMultiTable::getInstance().getString("Interface", "ID_LEAF"), c.shown);
        stop();
    }
}

TEST_F(StartUpTest, AtTheMenuTheSceneAndTheHudWaitForANewGame) {
    startAtMenu();
    EXPECT_EQ(topState(), "MfdMenu");
    EXPECT_FALSE(game().isGameInProgress());
    EXPECT_FALSE(shape("menu_frame").getVisible() || shape("frame_forest_main").getVisible());
    // The HUD is hidden, yet it already hangs in the sheet, so a new game has just to show it.
    EXPECT_EQ(shape("menu_frame").getParentShape(), &shape("sheet"));

    // The menu has to leave the stack first, since it lies on top of the state that plays.
    Loom::GameStateManager::getInstance().popGameState();
    game().startNewGame();
    EXPECT_TRUE(game().isGameInProgress());
    EXPECT_EQ(Wicker::GUI::FrameComponent::DefaultEventListener, &list());
}

TEST_F(StartUpTest, ChoosesTheStartingLevel) {
    // Each call is a whole new start, so the answers below depend on what the calls before them
    // left.
    const auto levelFor = [&](const char* setting) {
        options.settings["starting_level"] = setting;
        startInPlay();
        return level().getLevelName();
    };
    EXPECT_EQ(levelFor(""), "forest");
    EXPECT_EQ(levelFor("last"), "car");
    EXPECT_EQ(levelFor("car"), "car");
    EXPECT_EQ(levelFor("nowhere"), "forest");

    // The level is "forest" at this point, because "nowhere" has just fallen back to it. Once that
    // is saved, "last" gives "forest", where it gave "car" before.
    game().setActiveUserProfile(3);
    ASSERT_TRUE(game().saveGame("any"));
    EXPECT_EQ(levelFor("last"), "forest");

    // The setting names "car" on purpose, to show that it has no effect in this mode.
    options.settings["starting_level"] = "car";
    startGame("Default");
    EXPECT_EQ(level().getLevelName(), "forest") << "always, after the splash screens";
}

TEST_F(StartUpTest, TheSceneIsNotDrawnOnTheWayToTheMenu) {
    // The loading screen's plate fades out in its last frames, and uncovers what is visible then.
    int framesWithScene = 0;
    // Updates also arrive while there is no ShapeManager, so the pointer is tested before shapes()
    // is used. The bool adds 0 or 1.
    const auto look = [&](const Loom::EventArgs&) {
        framesWithScene +=
            Wicker::GUI::ShapeManager::getInstancePtr() && shapes().isShapeVisible("frame_forest_main");
    };
    // Declared after the counter and the handler, the connection is destroyed before them, so no
    // update can reach a counter that is gone.
    const Loom::ConnectionPtr connection = Loom::Object::Connect(
        Loom::Task::EventUpdated, Loom::createEventHandler(look), 0, Loom::Lifetime::Connection);
    startAtMenu();
    EXPECT_EQ(framesWithScene, 0);
    // The counterpart: a start straight into play does raise the counter, which proves that the
    // zero above was not due to a deaf handler.
    startInPlay();
    EXPECT_GT(framesWithScene, 0);
}

TEST_F(StartUpTest, WithoutLevelsItSaysWhatToDoBeforeAnySplashScreen) {
    std::filesystem::remove(gameFolder.path() / "media/levels.xml");
    // Both modes have to fail alike, whether splash screens would follow or not.
    for (const char* mode : {"Default", "None"}) {
        EXPECT_THAT([&] { startGame(mode); }, testing::ThrowsMessage<Loom::Exception>(
                                                  testing::HasSubstr("name the folder with --game-dir")));
        EXPECT_EQ(LogWatch::takeErrors("levels.xml"), 2) << "the reader's and the engine's";
    }
}

TEST_F(StartUpTest, ALevelNameWithoutAnIdIsPassedOverAsAnEmptyOneIs) {
    // The text is not empty, but its id is 0, as that of "" is; a second one used to stop the start.
    replaceGameFile("media/levels.xml",
                    R"(<L><Level name="nqglwct"/><Level name="forest"/><Level name="nqglwct"/></L>)");
    startInPlay();
    EXPECT_EQ(level().getLevelName(), "forest");
    // Neither of the two bad entries may reach the manager's list.
    EXPECT_EQ(Loom::LevelManager::getInstance().getNameList(), std::vector<Loom::ObjectName>{"forest"});
    // Two errors, one for each time that the name stands in the file.
    EXPECT_EQ(LogWatch::takeErrors("The names '' and 'nqglwct' have the same id"), 2);
}

// The scene's own size is 1280x960. The same size is not larger, 1600x900 is larger in width
// alone, and 1281x961 is the first size that exceeds it both ways.
TEST_F(StartUpTest, TheSceneIsScaledUnlessTheWindowOpensLargerBothWays) {
    const struct {
        const char* window;
        Sheet::eScaleMode mode;
    } cases[] = {
        {"1280x960", Sheet::eScaleMode::ScaleToFit},
        {"1600x900", Sheet::eScaleMode::ScaleToFit},
        {"1281x961", Sheet::eScaleMode::None},
    };
    for (const auto& c : cases) {
        options.settings["window_size"] = c.window;
        startInPlay();
        EXPECT_EQ(shape<Sheet>("sheet").getScaleMode(), c.mode) << c.window;
    }
}

TEST_F(StartUpTest, TheGUIGetsItsDefaultsBackWhenTheGameGoes) {
    // The filter is asked of the running System and so has to be checked before stop(). The two
    // defaults of Sheet are static and can still be read afterwards.
    startInPlay();
    EXPECT_EQ(Sheet::DefaultNativeResolution, Ogre::Vector2(1280, 960));
    EXPECT_EQ(Wicker::GUI::System::getInstance().getSettings().frameMinFilter, Ogre::FO_POINT);

    stop();
    EXPECT_EQ(Sheet::DefaultNativeResolution, Ogre::Vector2::ZERO);
    EXPECT_EQ(Sheet::DefaultScaleMode, Sheet::eScaleMode::AutoScale);
}

TEST_F(StartUpTest, ThePluginTakesItsModuleAwayAgain) {
    // The plugin is a local variable and is gone before the fixture is, so it has to be
    // uninstalled within the test.
    Mfd::MfdPlugin plugin;
    create().installPlugin(&plugin);
    EXPECT_EQ(app().getApplicationModule()->getName(), "Marrowfield");
    app().uninstallPlugin(&plugin);
    EXPECT_EQ(app().getApplicationModule(), nullptr);
    // The module is already null here, and uninstall() has to cope with that.
    plugin.uninstall();
}

TEST_F(StartUpTest, TheConversationCamerasAreOptionalAndOutliveTheLevel) {
    // Just the close camera gets a file. The wide one stays null, and the start succeeds all the
    // same.
    gameFolder.write("media/shared/close_cameras.description.xml", R"(<GameObject name="rig"/>)");
    startInPlay();
    const auto& conversations = Loom::ConversationManager::getInstance();
    // A weak reference tells whether the object has survived the change of level; a plain pointer
    // would dangle unnoticed.
    const Loom::WeakRef rig(&object("rig"));
    EXPECT_EQ(conversations.getWideCameraObject(), nullptr);

    changeLevel("car");
    ASSERT_TRUE(rig);
    EXPECT_EQ(conversations.getCloseCameraObject(), rig.get());
}

TEST_F(StartUpTest, StoredSettingsReachTheGame) {
    userFolder.write("settings-user.ini", "subtitles_enabled = false\nactive_userprofile = 7\n");
    startInPlay();
    EXPECT_FALSE(Loom::TalkComponent::getSubtitlesEnabled());
    EXPECT_EQ(game().getActiveUserProfile(), 7);
    // The flag is read through a static function and could outlast this game, so it is set back
    // for the tests that follow.
    game().setSubtitlesEnabled(true);
}

TEST_F(StartUpTest, TheRunLiesBetweenTwoScriptFunctions) {
    startInPlay();
    // Quitting beforehand lets run() return instead of playing on, and both script functions must
    // run even so.
    app().quit();
    app().run();
    // The matcher ignores the order: it shows that both functions ran, not which came first.
    EXPECT_THAT(LogWatch::lines(),
                testing::IsSupersetOf({testing::EndsWith("preRun ran"), testing::EndsWith("postRun ran")}));
}

TEST_F(StartUpTest, QuestsAreAlsoWrittenInBinaryFormIfTheyCanBe) {
    startInPlay();
    EXPECT_NE(gameFolder.read("media/shared/quests/test.quest_manager.bin"), "");
    stop();

    std::filesystem::remove_all(gameFolder.path() / "media/shared/quests");
    // With a plain file where the folder was, the binary form cannot be written. That costs one
    // error in the log, and the quests work on from what was read.
    gameFolder.write("media/shared/quests", "a file in the folder's place");
    startInPlay();
    EXPECT_EQ(LogWatch::takeErrors("test.quest_manager.bin"), 1);
    EXPECT_EQ(quest().getCustomVariable("lastUse"), "nothing");
}

TEST_F(StartUpTest, DeclaresTheFoldersOfALevel) {
    startInPlay();
    // ElementsAre checks the order too: the folders under media come before those under media-src,
    // and each level folder before its subfolders.
    EXPECT_THAT(locationsOf("car"),
                ElementsAre("media/levels/car", "media/levels/car/materials", "media/levels/car/meshes",
                            "media/levels/car/particles", "media/levels/car/world",
                            "media/levels/car/navimeshes", "media/levels/car/textures",
                            "media-src/levels/car", "media-src/levels/car/animations",
                            "media-src/levels/car/descriptions"));
}

TEST_F(StartUpTest, PrecompiledMaterialsTakeThePlaceOfALevelsOwn) {
    options.settings["use_precompiled_materials"] = "true";
    // The missing file stops the start. The same test starts again below, so a failed start must
    // not stand in the way of the next one.
    EXPECT_ANY_THROW(startInPlay());
    EXPECT_EQ(LogWatch::takeErrors("material_references.dat"), 1);

    // One entry written by hand: the count 1, then the material's name and the file that holds it.
    Loom::Serializer references;
    references.serializeCount(1);
    for (std::string text : {"bark", "trees.material"})
        references.transfer(text);
    gameFolder.write("media/material_references.dat", references.getWrittenBytes());
    startInPlay();
    EXPECT_EQ(Ogre::MaterialReferenceManager::getSingleton().getFileName("bark"), "trees.material");
    // The level's other folders are still declared, but its materials folder must not be, or the
    // precompiled ones would have a rival.
    EXPECT_THAT(locationsOf("car"), testing::Not(testing::Contains("media/levels/car/materials")));
}

TEST_F(StartUpTest, PrecompiledParticlesMustBeThere) {
    options.settings["use_precompiled_particles"] = "true";
    EXPECT_ANY_THROW(startInPlay());
    EXPECT_EQ(LogWatch::takeErrors("particles.bin"), 1);
}

TEST_F(StartUpTest, TheReleaseLayoutReadsBinaryFilesAndArchives) {
    const std::string media = gameFolder.path() / "media/";
    // ASSERT_TRUE leaves just this lambda when it fails, so the test itself goes on to the start
    // and fails there as well.
    const auto pack = [&](Loom::ObjectDesc&& desc, const std::string& xml, const std::string& fileName) {
        ASSERT_TRUE(desc.initFromXmlText(xml) && desc.storeAsBinFile(media + fileName));
    };
    pack(Mfd::LevelsDesc(), R"(<Levels><Level name="forest"/></Levels>)", "levels.bin");
    // The object "packed" and the quest property "binary" are put in these files to tell them from
    // the XML ones: finding them later proves which form was read.
    pack(Loom::LevelDesc(), R"(<Level><GameObject name="packed"/></Level>)", "forest.level.bin");
    pack(Loom::QuestManagerDesc(), R"(<Q><Quest name="Story"><Properties form="binary"/></Quest></Q>)",
         "quests.bin");
    // Both are stored from an empty list, so the files exist and hold no entries.
    Loom::ConversationManager::storeAsBinFile({}, media + "conversations.bin");
    Loom::CutsceneManager::storeAsBinFile({}, media + "cutscenes.bin");
    gameFolder.write("media/Marrowfield.bin", "log('the packed script ran')");
    // This configuration names the HUD's textures and not media/shared, so the last check below
    // can tell which configuration was used.
    gameFolder.write("media-release.cfg", "[General]\nFileSystem=media/shared/textures/hud\n");
    for (const char* archive : {"media/english.dat", "media/levels/forest.dat"})
        gameFolder.write(archive, makeZip());

    options.settings["load_from_binary_files"] = "true";
    startInPlay();
    EXPECT_TRUE(level().has("packed"));
    EXPECT_EQ(quest().getCustomVariable("form"), "binary");
    EXPECT_EQ(LogWatch::count("the packed script ran"), 1);
    // The archive stands alone here: in this layout none of the level's folders is declared.
    EXPECT_THAT(locationsOf("forest"), ElementsAre("media/levels/forest.dat"));
    EXPECT_THAT(locationsOf("General"),
                testing::IsSupersetOf({"media/english.dat", "media/shared/textures/hud"}));
    EXPECT_THAT(locationsOf("General"), testing::Not(testing::Contains("media/shared")));
}

// The window's size

class VideoModeTest : public GameTest {
protected:
    /// The size that the module leaves for the window, and "locked" if it refuses changes from then on.
    std::string choose(const std::string& stored, bool fullscreen, const std::vector<std::string>& modes) {
        options.settings = {{"window_size", stored}, {"fullscreen", Loom::toString(fullscreen)}};
        Loom::Application& application = create();
        application.getSettingsManager().readSettingsFromFile(application.getUserSettingsFile());

        // The module is made by hand, not through the plugin, so that the test can give it any
        // list of modes.
        Mfd::MfdApplicationModule module(Loom::ObjectDesc("Marrowfield"));
        module.onVideoModeListCreated(modes);
        // 640x480 is in none of the lists used here, so a refusal means that the size is locked.
        return Loom::toString(application.getWindowSize()) +
               (module.onValidateWindowSize({640, 480}) ? "" : " locked");
    }
};

TEST_F(VideoModeTest, FullScreenFallsBackToAListedModeAndKeepsIt) {
    const std::vector<std::string> modes = {"800x600", "1024x768"};
    EXPECT_EQ(choose("1000x700", false, modes), "1000x700");
    EXPECT_EQ(choose("1024x768", true, modes), "1024x768");
    // The fallback is 800x600 although 1024x768 is closer to the stored size. The lock comes with
    // the fallback: the listed mode above is left open to changes.
    EXPECT_EQ(choose("1000x700", true, modes), "800x600 locked");
    EXPECT_EQ(LogWatch::count("Desired resolution '1000x700' not supported. Falling back to '800x600'"), 1);

    // With no modes there is nothing to fall back to: the stored size stays, unlocked, and an
    // error is logged.
    EXPECT_EQ(choose("1000x700", true, {}), "1000x700");
    EXPECT_EQ(LogWatch::takeErrors("No supported video modes found!"), 1);
}

TEST_F(VideoModeTest, TheFirstStartTakesTheDesktopsSizeIfItIsListed) {
    const std::string desktop = Loom::toString(create().getDesktopSize());
    EXPECT_EQ(choose("1000x700", false, {"800x600", desktop}), "1000x700");

    // Without this file the next calls count as a first start: in full screen the desktop's size
    // now goes before the stored 1000x700.
    std::filesystem::remove(userFolder.path() / "settings-user.ini");
    EXPECT_EQ(choose("1000x700", true, {"800x600", desktop}), desktop);
    EXPECT_EQ(choose("1000x700", false, {"800x600"}), "1000x700");
    EXPECT_EQ(choose("1000x700", true, {"800x600"}), "800x600 locked");
    // The entry comes from the last call, which wanted the desktop's size and did not find it
    // listed. The two before it did not fall back: one found the size in the list, the other ran
    // in a window.
    EXPECT_EQ(LogWatch::count("Desired resolution '" + desktop + "'"), 1);
}

} // namespace
