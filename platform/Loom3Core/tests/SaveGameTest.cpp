/*
 * Saves and loads a running game through real files and checks what comes back, what an unusable
 * save leaves alone, and which half-written files are swept away. The fixture writes the levels
 * wood and hut and starts the game; the tests change the world by script, save, and load, in one
 * case after a second start() that serves as a new run. Failures are expected to return false and
 * log an error, so the tests check both.
 */
#include "WorldTest.h"

#include "Loom/QuestManager.h"
#include "Loom/SaveGameDesc.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Loom;
using testing::ElementsAre;

namespace {

class SaveGameTest : public WorldTest {
protected:
    // The level files have to be written before start(), because the tests use their objects as
    // soon as the game runs.
    void SetUp() override {
        writeObjects("wood", R"(<GameObject name="oak"/> <GameObject name="elm"/>)");
        writeObjects("hut", R"(<GameObject name="stove"/>)");
        start();
    }

    std::string readSave(const std::string& fileName) const {
        return DefaultResourceLoader().loadRawData(app().getUserSaveDirectory() + "/" + fileName);
    }
};

TEST_F(SaveGameTest, ANewRunContinuesWithEveryLevelAndQuestAsSaved) {
    // Changes both levels and saves in hut, so the save must also carry the state of wood, which
    // has been left by then.
    run(R"(getObject("oak"):destroy()
           changeLevel("hut")
           getObject("stove"):setVariable("lit", true)
           Quests.Story.count = 8)");
    ASSERT_TRUE(game->saveGame("one"));

    start();
    // Sets the count to 0 at each change of the main level, which loading causes too. Reading 8
    // after the load therefore shows that the quests are restored after that change.
    levels().connect(LevelManager::EventMainLevelChanged, createEventHandler([](const EventArgs&) {
                         QuestManager::getInstance().getByName("Story")->setCustomIntVariable("count", 0);
                     }));
    ASSERT_TRUE(game->loadGame("one"));
    EXPECT_EQ(evaluate("getObject('stove'):getVariable('lit') == true"), "true");
    EXPECT_EQ(evaluate("Quests.Story.count"), "8");
    levels().setMainLevelName("wood");
    EXPECT_THAT(namesOf(level("wood").getRootObjects()), ElementsAre("elm"));
}

TEST_F(SaveGameTest, LoadingUndoesWhatHappenedSinceAlsoInLevelsThatTheSaveNeverSaw) {
    ASSERT_TRUE(game->saveGame("one"));
    EXPECT_TRUE(SaveGameDesc().isSaveGameLoadable("one.sav", OgreResourceLoader("Save")));
    // Hut is entered for the first time after the save, so the file can say nothing about the
    // stove destroyed here.
    run("changeLevel('hut') getObject('stove'):destroy() changeLevel('wood') getObject('oak'):destroy()");
    // Empties the record, so that the list below holds only the calls made by the load.
    game->takeCalls();

    ASSERT_TRUE(game->loadGame("one"));
    // The level is left and entered again although it is the current one, which is why both names
    // are wood.
    EXPECT_THAT(game->takeCalls(),
                ElementsAre("image wood", "started", "leaving wood>wood", "changed wood>wood", "finished"));
    EXPECT_TRUE(object("oak"));
    levels().setMainLevelName("hut");
    EXPECT_TRUE(object("stove"));
}

TEST_F(SaveGameTest, ASaveThatCannotBeUsedLeavesTheRunningGameUntouched) {
    ASSERT_TRUE(game->saveGame("good"));
    const std::string good = readSave("good.sav");
    SaveGameDesc foreign;
    foreign.mainLevel = "moon";

    // Both are well formed but no use as a save: one names a level that the fixture does not
    // write, the other describes a level and not a game.
    std::vector<std::string> files = {foreign.storeAsBytes(), LevelDesc("wood").storeAsBytes()};
    // For each byte, adds one file cut off just before it and one with a single bit of it flipped.
    // A save of 100 bytes would give 200 files, the first of them empty.
    for (std::size_t i = 0; i < good.size(); ++i) {
        files.push_back(good.substr(0, i));
        // emplace_back() returns the new copy, so the flip leaves the good bytes as they are for
        // the next round.
        files.emplace_back(good)[i] ^= 0x40;
    }

    // This change is in none of the files. Together with the reference to the oak it shows whether
    // a refused load has touched the running game.
    run("Quests.Story.open = true");
    const WeakRef oak(object("oak"));
    for (const std::string& file : files) {
        userFolder.write("saves/bad.sav", file);
        ASSERT_FALSE(game->loadGame("bad"));
        ASSERT_EQ(LogWatch::takeErrors("Cannot load the game 'bad'"), 1);
    }
    EXPECT_FALSE(game->loadGame("absent"));
    EXPECT_EQ(LogWatch::takeErrors("Cannot load the game 'absent'"), 1);

    EXPECT_TRUE(oak);
    EXPECT_THAT(game->takeCalls(), ElementsAre());
    EXPECT_EQ(evaluate("Quests.Story.open"), "true");
}

TEST_F(SaveGameTest, ANameThatWouldLeaveTheSaveFolderIsRefused) {
    ASSERT_TRUE(game->saveGame("good"));
    // A usable save at the very place the first two names lead to, so a refusal can only be due to
    // the name and not to a missing or broken file.
    userFolder.write("outside.sav", readSave("good.sav"));
    for (const std::string& name : Names{"../outside", userFolder.path() / "outside", ""}) {
        EXPECT_FALSE(game->saveGame(name)) << name;
        EXPECT_FALSE(game->loadGame(name)) << name;
        // One error comes from saving and one from loading.
        EXPECT_EQ(LogWatch::takeErrors("not that of a file in the save folder"), 2) << name;
    }
}

TEST_F(SaveGameTest, AWriteThatFailsHalfWayKeepsTheOldSave) {
    ASSERT_TRUE(game->saveGame("one"));
    const std::string before = readSave("one.sav");
    run("Quests.Story.open = true");

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit is lowered, to 500 bytes for a save of 1000. The hard limit stays, so
    // the process may raise the soft one again.
    const rlimit half{before.size() / 2, normal.rlim_max};
    // Going over the limit raises this signal, which would end the process by default. When it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &half);
    const bool saved = game->saveGame("one");
    // Lifted before the checks, because the limit holds for any file that the process writes, test
    // output included.
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_FALSE(saved);
    EXPECT_EQ(LogWatch::takeErrors("Cannot save the game 'one'"), 1);
    EXPECT_EQ(readSave("one.sav"), before);
}

TEST_F(SaveGameTest, WhatDeadProgramsLeftHalfWrittenGoesAtEachSaveAndStartAndNothingElse) {
    // The child exits at once, which gives an id that belonged to a real process. It uses _exit()
    // so that it does not run the exit handlers it shares with the test.
    const pid_t dead = fork();
    if (dead == 0)
        _exit(EXIT_SUCCESS);
    // Until it is waited for, the ended child still holds its id and could pass for a running
    // process.
    waitpid(dead, nullptr, 0);
    const auto leftBy = [](const char* file, pid_t pid) {
        return std::string(file) + "." + std::to_string(pid) + ".tmp";
    };
    // Only the files with the dead process's id and the full pattern, such as "two.sav.123.tmp",
    // may go. The ids of the parent and of this process belong to running programs, and the other
    // names lack a number, have letters in it or end differently.
    const struct {
        std::string name;
        bool stays;
    } files[] = {
        {leftBy("autosave_0.sav", dead), false},          {leftBy("two.sav", dead), false},
        {leftBy("autosave_0.sav", getppid()), true}, // another game, writing now
        {leftBy("autosave_0.sav", getpid()), true},       {"notes.tmp", true},
        {"notes." + std::to_string(dead) + ".txt", true}, {"notes.12ab.tmp", true},
    };
    const auto leaveIn = [&](const std::filesystem::path& folder) {
        for (const auto& file : files)
            userFolder.write(folder / file.name, "half");
    };
    const auto expectSwept = [&](const std::filesystem::path& folder, const char* when) {
        for (const auto& file : files)
            EXPECT_EQ(std::filesystem::exists(userFolder.path() / folder / file.name), file.stays)
                << file.name << " in '" << folder.string() << "' " << when;
    };

    leaveIn("saves");
    ASSERT_TRUE(game->saveGame("one"));
    expectSwept("saves", "after a save");

    // Written again because the save has just swept the first set. This time the user folder
    // itself gets the files too, as a start is expected to clear both.
    leaveIn("saves");
    leaveIn("");
    start();
    expectSwept("saves", "after a start");
    expectSwept("", "after a start");
}

TEST_F(SaveGameTest, AQuestFileResetsItsOwnQuestsAndLeavesTheOthers) {
    QuestManagerDesc xml;
    ASSERT_TRUE(
        xml.initFromXmlText("<QuestManager><Quest name='Side'><Properties n='1'/></Quest></QuestManager>"));
    QuestManagerDesc binary;
    binary.initFromBytes(xml.storeAsBytes());

    QuestManager::getInstance().initFromObjectDesc(binary);
    run("Quests.Side.n = 5 Quests.Story.count = 5");
    // The second pass puts n back from 5 to the 1 in the description, while the count of Story,
    // which the description does not mention, stays 5.
    QuestManager::getInstance().initFromObjectDesc(binary);
    EXPECT_EQ(evaluate("Quests.Side.n .. ' ' .. Quests.Story.count"), "1 5");
}

TEST_F(SaveGameTest, AnUnnamedQuestIsResetInPlaceAsANamedOneIs) {
    QuestManagerDesc quests;
    ASSERT_TRUE(
        quests.initFromXmlText("<QuestManager><Quest name=''><Properties n='1'/></Quest></QuestManager>"));
    QuestManager& manager = QuestManager::getInstance();
    manager.initFromObjectDesc(quests);
    ASSERT_TRUE(game->saveGame("one"));

    manager.initFromObjectDesc(quests);
    ASSERT_TRUE(game->loadGame("one"));
    // Stands for Story and the unnamed quest. Had the second description or the load added a quest
    // instead of resetting the one there, the count would be higher.
    EXPECT_EQ(manager.getObjectCount(), 2u);
}

} // namespace
