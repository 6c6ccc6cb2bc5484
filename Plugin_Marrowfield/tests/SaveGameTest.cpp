/*
 * Saves and loads games through the running application and checks the outcome in the game state,
 * the file bytes, the save list, the notice on the screen and the log. A test gets a file either
 * from game().saveGame or from writeSave, which fills a desc from the running game, lets the test
 * change it and stores its bytes. File names join the save name, the number of the active profile
 * and .sav, so "game" becomes game_0.sav under the profile that the tests start with. Expected
 * errors are taken out of the log with LogWatch::takeErrors, which returns how many it found.
 */
#include "GameTest.h"

#include "app/MfdSaveGameDesc.h"

#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/Serializer.h"
#include "Loom/SoundManagerOAL.h"
#include "Wicker/DragNDropSupport.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sstream>
#include <sys/resource.h>

using Mfd::Inventory;
using Mfd::MfdSaveGameDesc;
using Mfd::SaveGameInfo;
using testing::ElementsAre;

namespace {

class SaveGameTest : public GameTest {
protected:
    /// The running game as a file of the save folder, changed on the way.
    void writeSave(const std::string& fileName, const std::function<void(MfdSaveGameDesc&)>& change) {
        // The change runs after the game state is read, so it wins over it, and before the bytes
        // are made, so that the stored data belongs to the changed values. A game must be running
        // by then.
        MfdSaveGameDesc desc;
        desc.initFromGameState();
        change(desc);
        writeSaveBytes(fileName, desc.storeAsBytes());
    }

    // Takes the bytes as they are, which lets a test store junk, a cut file or XML under a name of
    // its choice.
    void writeSaveBytes(const std::string& fileName, const std::string& bytes) {
        userFolder.write("saves/" + fileName, bytes);
    }

    // The user folder outlives the application, so the new one finds the saves that were written
    // before.
    void restart() {
        stop();
        startInPlay();
    }

    /// What the engine has written over the picture.
    std::string notice() {
        // The window can be missing, which counts as no notice.
        const Loom::GUIWindow* window = app().getGUIWindowManager().getByName("Loom/OnScreenText");
        return window ? window->getText() : "";
    }

    // Keeps the order of the game's list, so that tests can check the sorting as well.
    static std::vector<std::string> listedSaves() {
        std::vector<std::string> names;
        for (const SaveGameInfo& info : game().getSaveGameInfoList())
            names.push_back(info.saveFileName);
        return names;
    }
};

// EXPECT_EXIT runs the first half in a child process. Nothing that the child holds in memory
// reaches the second half, so what is found after loading must come from the save file.
TEST_F(SaveGameTest, AGamePlayedThroughTheHudGoesOnInANewProcess) {
    const auto playAndSave = [&] {
        startInPlay();
        for (const char* name : {"bell", "leaf1", "leaf2"})
            list().addObject(name);
        // Uses up the hint, finds the bell and one of two leaves, picks up the key and the lens,
        // and uses the key from the first slot on the chest. One leaf stays in the list and the
        // lens moves up to the first slot.
        for (const char* name : {"hint_frame", "bell", "leaf1", "key", "lens", "inventory_item_1", "chest"})
            clickOn(name);
        // The gate leads to another level, which gets a list entry and music of its own. The road
        // leads back before saving, so the file has to hold both levels and not just the current
        // one.
        clickOn("gate");
        list().addObject("wheel");
        game().setCurrentMusic("waltz", /*loop=*/true);
        clickOn("road");
        game().setCurrentAmbient("rain");
        game().setHintsEnabled(false);
        game().setSecondCursorOffset({3, 4});
        game().setPlayTime(1234);
        quest("Global").setCustomIntVariable("Count", 2);
        // Failed checks in the child are not seen by the parent, so HasFailure turns them into the
        // exit code.
        return game().saveGame("game") && !HasFailure();
    };
    // _Exit ends the child at once, without running destructors of static objects or exit
    // handlers.
    EXPECT_EXIT(std::_Exit(playAndSave() ? 0 : 1), testing::ExitedWithCode(0), "");

    // Starts in the other level and hides the HUD, so that loading has to change both.
    options.settings["starting_level"] = "car";
    startInPlay();
    game().setInGameGUIVisible(false);
    ASSERT_TRUE(game().loadGame("game"));
    EXPECT_EQ(game().getPlayTime(), 1234u);
    EXPECT_TRUE(shape("menu_frame").getVisible());
    EXPECT_FALSE(level().has("bell") || level().has("leaf1") || level().has("key") || level().has("lens"));
    // One leaf of two is left, and the second slot is empty, which gives "Leaf/".
    EXPECT_EQ(textOf("hidden_object_entry1") + "/" + textOf("hidden_object_entry2"), "Leaf/");
    EXPECT_EQ(pictureOf("inventory_item_1"), "cursor_look.png");
    EXPECT_FALSE(shape("inventory_item_2").getVisible());
    EXPECT_EQ(quest().getCustomVariable("lastUse"), "key on chest");
    EXPECT_EQ(quest("Global").getCustomIntVariable("Count"), 2);
    EXPECT_EQ(game().getHintCount(), 0);
    EXPECT_FALSE(game().getHintsEnabled());
    EXPECT_EQ(game().getSecondCursorOffset(), Ogre::Vector2(3, 4));
    EXPECT_EQ(Loom::SoundManagerOAL::getInstance().getCurrentAmbient(), "rain");

    // Play goes on from the loaded state: the last leaf empties the list, and the lens is now the
    // first item and goes to the chest.
    for (const char* name : {"leaf2", "inventory_item_1", "chest", "hidden_object_entry1"})
        clickOn(name);
    EXPECT_EQ(list().getEntryCount(), 0);
    EXPECT_EQ(quest().getCustomVariable("lastUse"), "lens on chest");
    // The other level's list and music were saved while the player was elsewhere, and they show up
    // on entering it.
    clickOn("gate");
    EXPECT_EQ(textOf("hidden_object_entry1"), "Wheel");
    EXPECT_EQ(Loom::SoundManagerOAL::getInstance().getCurrentMusic(), "waltz");
}

TEST_F(SaveGameTest, TheHeaderIsFortyBytesInAFixedOrder) {
    MfdSaveGameDesc desc;
    // The values differ, so two swapped fields would change the bytes. The low byte comes first:
    // 0x7DB is stored as DB 07 00 00, and 0x0A0B0C0D as 0D 0C 0B 0A.
    desc.info.seconds = 1, desc.info.minutes = 2, desc.info.hour = 3;
    desc.info.day = 4, desc.info.month = 5, desc.info.year = 0x7DB;
    desc.info.playTimeInSeconds = 7, desc.info.mainLevelName = 0x0A0B0C0D;

    unsigned char header[Loom::ObjectDesc::kMaxHeaderSize];
    unsigned size = 0;
    ASSERT_TRUE(desc.writeHeader(header, size));
    EXPECT_THAT(
        std::vector(header, header + size),
        testing::ElementsAreArray({1,    0, 0, 0, 2, 0, 0, 0, 3,   0,   0,   0,   4, 0, 0, 0, 5, 0, 0, 0,
                                   0xDB, 7, 0, 0, 7, 0, 0, 0, 0xD, 0xC, 0xB, 0xA, 5, 0, 0, 0, 0, 0, 0, 0}));

    MfdSaveGameDesc read;
    // The size has to match exactly. 36 is one four-byte value too short and 44 one too long, and
    // both are refused with an error, hence two in the log.
    EXPECT_FALSE(read.readHeader(header, 36));
    EXPECT_FALSE(read.readHeader(header, 44));
    EXPECT_EQ(LogWatch::takeErrors("Header Size Mismatch!"), 2);
    ASSERT_TRUE(read.readHeader(header, size));
    EXPECT_EQ(read.info, desc.info);
}

// Expected bytes pile up in one serializer, so the body of a version is the body before it with
// new fields at the end. A field put in between would shift what older files hold.
TEST_F(SaveGameTest, TheBodyGrowsWithTheVersionAndKeepsItsOrder) {
    startInPlay();
    MfdSaveGameDesc desc;
    desc.hiddenObjectLists["forest"].addObject("bell");
    desc.levelMusic["forest"] = {"waltz", true};
    desc.levelAmbient["car"] = {};
    desc.secondCursorOffset = {1, 2};
    desc.minigameSkipButtonShown = true;
    desc.currentMinigameSkipTime = 3;
    desc.minigameSkipCutsceneName = "cs_skip";
    desc.hintCount = 2;
    desc.playingAmbient = "rain";

    Loom::Serializer expected;
    // The qualified call skips the override and writes just the base part, which comes first in
    // the body.
    desc.SaveGameDesc::serialize(expected);
    // The type of a value matters as well as its size: counts are unsigned, so they are written as
    // 1u, and times are floats.
    const auto expect = [&](auto... values) { expected.transfer(values...); };
    const auto expectBodyOfVersion = [&](unsigned version) {
        desc.info.version = version;
        Loom::Serializer actual;
        desc.serialize(actual);
        EXPECT_EQ(actual.getWrittenBytes(), expected.getWrittenBytes()) << version;
    };
    using Name = Loom::ObjectName;
    // One list, for "forest", with one entry of type ID_BELL that holds one object, the bell.
    expect(1u, Name("forest"), 1u, Name("ID_BELL"), 1u, Name("bell"));
    // The counts for music and ambience stand together before the entries of both. The 0 that
    // follows is the count of the empty inventory.
    expect(1u, 1u, Name("forest"), Name("waltz"), true, Name("car"), Name(), false);
    expect(0u);
    expectBodyOfVersion(1);
    expect(false, Ogre::Vector2(1, 2));
    expectBodyOfVersion(2);
    expect(false, true, 10.0f, 3.0f, Name("cs_skip"));
    expectBodyOfVersion(3);
    expect(2, true);
    expectBodyOfVersion(4);
    expect(Name("rain"));
    expectBodyOfVersion(5);
}

TEST_F(SaveGameTest, OlderVersionsLoadWithWhatTheyHold) {
    startInPlay();
    list().addObject("bell");
    game().setSecondCursorVisible(true);
    game().setMinigameSkipTime(30);
    game().setHintCount(0);
    // The same game state is stored under each version number, so the files differ by the fields
    // that their version knows.
    for (const unsigned version : {0, 1, 2, 3, 4})
        writeSave("v" + std::to_string(version) + "_0.sav", [&](auto& desc) { desc.info.version = version; });
    restart();

    for (const unsigned version : {1, 2, 3, 4}) {
        SCOPED_TRACE(version);
        // The game gets values unlike the saved ones before each load. The second cursor is set to
        // the opposite of what is expected: visible for version 1, which has to hide it, and
        // hidden from version 2 on, which has to show it.
        list().clear();
        list().setDefaultSearchRadius(2);
        game().setSecondCursorVisible(version < 2);
        game().setMinigameSkipTime(99);
        game().setHintCount(3);
        ASSERT_TRUE(game().loadGame("v" + std::to_string(version)));
        EXPECT_TRUE(list().isGameObjectInList("bell"));
        EXPECT_EQ(list().getDefaultSearchRadius(), 6) << "the radius is not saved";
        EXPECT_EQ(game().getSecondCursorVisible(), version >= 2);
        // A missing field is not treated alike everywhere: without a saved skip time the game
        // falls back to 10 and not to the 99 set above, while without a saved hint count it keeps
        // the 3 it had.
        EXPECT_EQ(game().getMinigameSkipTime(), version >= 3 ? 30 : 10);
        EXPECT_EQ(game().getHintCount(), version >= 4 ? 0 : 3);
    }

    EXPECT_FALSE(game().loadGame("v0"));
    EXPECT_EQ(LogWatch::takeErrors("v0_0.sav' is outdated and cannot be loaded."), 1);
    EXPECT_EQ(LogWatch::takeErrors("Cannot load the game 'v0_0'"), 1);
}

TEST_F(SaveGameTest, TheListHoldsEveryProfilesReadableSavesNewestFirst) {
    startInPlay();
    const auto dated = [](int year, int month, int seconds) {
        // Assigning the whole info also resets the fields that are not named here, the version
        // among them. The level must be one that the game knows, or the save is not listed.
        return [=](MfdSaveGameDesc& desc) {
            desc.info = {.seconds = seconds, .month = month, .year = year, .playTimeInSeconds = 125};
            desc.info.mainLevelName = Loom::ObjectName("forest").getName();
        };
    };
    // The year counts before the month and the month before the seconds: a_0 has the highest month
    // and seconds but the oldest year, so it comes last.
    writeSave("a_0.sav", dated(2010, 12, 59));
    writeSave("b_1.sav", dated(2011, 1, 1));
    writeSave("savegame_1.sav", dated(2011, 1, 0));
    // Three files that must not be listed: an outdated version, an unknown level and bytes that
    // are no save. The first has an error text of its own, the other two share one.
    writeSave("old_0.sav", [](auto& desc) { desc.info.version = 0; });
    writeSave("elsewhere_0.sav", [](auto& desc) { desc.info.mainLevelName = 1; });
    writeSaveBytes("junk_0.sav", "junk");
    restart();

    EXPECT_THAT(listedSaves(), ElementsAre("b_1.sav", "savegame_1.sav", "a_0.sav"));
    EXPECT_EQ(LogWatch::takeErrors("The savegame 'old_0.sav' is outdated and cannot be loaded."), 1);
    EXPECT_EQ(LogWatch::takeErrors("_0.sav' cannot be loaded."), 2);
    // The picture's name is made of the level name and the seconds played, here "forest" and 125.
    EXPECT_EQ(MfdSaveGameDesc().readSaveGameInfo("a_0.sav")->thumbnailName, "forest125.png");
    EXPECT_EQ(MfdSaveGameDesc::getFreeSaveFileName(), "savegame_2.sav");
}

TEST_F(SaveGameTest, EachProfileHasItsOwnSaves) {
    startInPlay();
    // The same save name means another file once the profile changes: it is written as autosave_2
    // and then looked for as autosave_1.
    game().setActiveUserProfile(2);
    ASSERT_TRUE(game().saveGame("autosave"));
    EXPECT_THAT(listedSaves(), ElementsAre("autosave_2.sav"));
    EXPECT_TRUE(game().hasSaveGame("autosave"));

    game().setActiveUserProfile(1);
    EXPECT_FALSE(game().hasSaveGame("autosave"));
    EXPECT_FALSE(game().loadGame("autosave"));
    EXPECT_GE(LogWatch::takeErrors("autosave_1"), 1);
}

TEST_F(SaveGameTest, TheXmlFormHoldsTheHeader) {
    MfdSaveGameDesc desc;
    desc.info = {.seconds = 6, .minutes = 5, .hour = 4, .day = 3, .month = 2, .year = 2001};
    desc.info.playTimeInSeconds = 7;
    desc.info.mainLevelName = Loom::ObjectName("car").getName();
    std::ostringstream xml;
    desc.storeAsXml(xml, 0);
    EXPECT_THAT(xml.str(),
                testing::HasSubstr("info.mainLevelName=\"" + std::to_string(desc.info.mainLevelName) + "\""));

    writeSaveBytes("header.xml", xml.str());
    startInPlay();
    // These three were not set when the XML was written, so the reader has to work them out from
    // the file name, the level number and the play time: "car" and 7 give car7.png.
    desc.info.saveFileName = "header.xml";
    desc.info.levelName = "car";
    desc.info.thumbnailName = "car7.png";
    EXPECT_EQ(MfdSaveGameDesc().readSaveGameInfo("header.xml"), desc.info);
}

TEST_F(SaveGameTest, ANameCannotLeaveTheSaveFolder) {
    startInPlay();
    // Puts a valid save next to the save folder, so a refusal must be due to the name and not to
    // the content. A relative and an absolute name are tried, with a load and a save each, which
    // makes four errors.
    writeSave("../outside_0.sav", [](auto&) {});
    for (const std::string& name : {std::string("../outside"), (userFolder.path() / "outside").string()}) {
        EXPECT_FALSE(game().loadGame(name));
        EXPECT_FALSE(game().saveGame(name + "2"));
    }
    EXPECT_FALSE(std::filesystem::exists(userFolder.path() / "outside2_0.sav"));
    EXPECT_EQ(LogWatch::takeErrors("outside"), 4);
}

TEST_F(SaveGameTest, ARefusedOrFailedLoadStartsNoGame) {
    startInPlay();
    ASSERT_TRUE(game().saveGame("game"));
    startAtMenu();
    EXPECT_FALSE(game().saveGame("other"));
    EXPECT_FALSE(game().loadGame("game"));
    EXPECT_EQ(notice(), "Loading not allowed.");
    EXPECT_THAT(listedSaves(), ElementsAre("game_0.sav"));

    // With the menu gone from the stack, loading is allowed, and the next call gets as far as
    // looking for the file.
    Loom::GameStateManager::getInstance().popGameState();
    EXPECT_FALSE(game().loadGame("missing"));
    EXPECT_EQ(LogWatch::takeErrors("missing_0"), 1);
    EXPECT_EQ(notice(), "The saved game could not be loaded.");
    EXPECT_FALSE(game().isGameInProgress() || shape("menu_frame").getVisible());

    EXPECT_TRUE(game().loadGame("game"));
    EXPECT_TRUE(game().isGameInProgress() && shape("menu_frame").getVisible());
}

TEST_F(SaveGameTest, ADamagedSaveIsRefusedAndTheRunningGameUntouched) {
    startInPlay();
    list().addObject("bell");
    Inventory::getInstance().addItemName("key");
    ASSERT_TRUE(game().saveGame("game"));
    const std::string whole = userFolder.read("saves/game_0.sav");

    changeLevel("car");
    game().setInGameGUIVisible(false);
    // A weak reference turns empty when its object dies, so these three show whether a refused
    // load has replaced the level, the inventory or the list.
    const Loom::WeakRef wheel(&object("wheel"));
    const Loom::WeakRef key(Inventory::getInstance().getItems().front());
    const Loom::WeakRef things(&list());

    // Tries both kinds of damage at each position: the file cut to its first i bytes, from empty
    // up to one byte short, and the whole file with one bit flipped in byte i.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string changed = whole;
        changed[i] ^= 0x10;
        for (const std::string& damaged : {whole.substr(0, i), changed}) {
            writeSaveBytes("game_0.sav", damaged);
            ASSERT_FALSE(game().loadGame("game")) << "byte " << i;
            ASSERT_GE(LogWatch::takeErrors("game_0"), 1);
        }
    }
    EXPECT_TRUE(wheel && key && things);
    EXPECT_FALSE(shape("menu_frame").getVisible());
}

TEST_F(SaveGameTest, CountsInAnIntactFileAreNotTrusted) {
    /// Has the right checksum, and a body that ends with counts of its own.
    struct Forged : MfdSaveGameDesc {
        void serialize(Loom::Serializer& serializer, unsigned version) override {
            // Writes the base part alone and leaves out the body of MfdSaveGameDesc, so the forged
            // counts stand where its own counts are read.
            SaveGameDesc::serialize(serializer, version);
            for (std::uint32_t& count : counts)
                serializer.transfer(count);
        }
        std::vector<std::uint32_t> counts;
    };

    startInPlay();
    ASSERT_TRUE(game().saveGame("game"));
    const Loom::WeakRef bell(&object("bell"));
    // The zeros in front let the reader pass the earlier counts as empty. With one zero there are
    // no lists, and the music claims 0x7FFFFFFF entries, though just 60 bytes follow.
    for (std::size_t zeros = 0; zeros < 4; ++zeros) { // the lists, music, ambience, inventory
        Forged forged;
        forged.initFromGameState();
        forged.counts.assign(16, 0);
        forged.counts[zeros] = 0x7FFFFFFF;
        writeSaveBytes("game_0.sav", forged.storeAsBytes());
        EXPECT_FALSE(game().loadGame("game")) << zeros;
        EXPECT_GE(LogWatch::takeErrors("game_0"), 1);
    }
    EXPECT_TRUE(bell);
}

TEST_F(SaveGameTest, AWriteThatFailsHalfWayLeavesThePreviousSave) {
    startInPlay();
    // The file holds 2 hints and the running game 3, so the count after loading tells which save
    // survived.
    game().setHintCount(2);
    ASSERT_TRUE(game().saveGame("game"));
    game().setHintCount(3);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half the size of a complete save. The hard limit stays as it was, since an ordinary process
    // cannot raise it again.
    const rlimit full{userFolder.read("saves/game_0.sav").size() / 2, usual.rlim_max};
    // Going over the limit sends SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = game().saveGame("game");
    // The limit applies to whatever file the process writes, so it is lifted before the checks,
    // and before the signal gets its old handler back.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(notice(), "The game could not be saved.");
    EXPECT_GE(LogWatch::takeErrors("game_0"), 1);

    // This time the same limit kills the process that is writing.
    EXPECT_EXIT((std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); }), setrlimit(RLIMIT_FSIZE, &full),
                 game().saveGame("game")),
                testing::KilledBySignal(SIGKILL), "");

    // A new application must list the old save alone, without a trace of the writes that broke
    // off.
    restart();
    EXPECT_THAT(listedSaves(), ElementsAre("game_0.sav"));
    ASSERT_TRUE(game().loadGame("game"));
    EXPECT_EQ(game().getHintCount(), 2);
}

TEST_F(SaveGameTest, AnObjectInMidDragIsSavedWhereItBelongs) {
    startInPlay();
    const Ogre::Vector2 home = centreOf("stone");
    hover("stone");
    press();
    // A short move with the button held starts the drag, and the second one takes the stone over
    // the chest. The button is not released, so nothing is used on the chest.
    moveMouse(home + 5);
    moveMouse(centreOf("chest"));
    frame();
    ASSERT_TRUE(Wicker::GUI::DragNDropSupport::getInstance().isDragging());

    ASSERT_TRUE(game().saveGame("game"));
    ASSERT_TRUE(game().loadGame("game"));
    EXPECT_EQ(centreOf("stone"), home);
    EXPECT_EQ(shape("stone").getEnabledState(), Wicker::GUI::Shape::eEnabledState::Enabled);
    EXPECT_EQ(quest().getCustomVariable("lastUse"), "nothing");
}

} // namespace
