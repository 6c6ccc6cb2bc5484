/*
 * The game is started from a loose and from a release layout, and what it has loaded is written
 * into a map from topic to text or digest, so that two runs can be compared as plain containers.
 * readGame() starts the engine, lets the note functions query its managers, and stops it again;
 * they work only in between. The first loose run is the reference for the three others.
 */
#include "support/EngineTest.h"
#include "support/GameLayout.h"

#include "Loom/ConversationManager.h"
#include "Loom/CutsceneManager.h"
#include "Loom/LevelManager.h"
#include "Loom/QuestManager.h"
#include "Loom/ScriptInterpreter.h"

#include <OgreResourceGroupManager.h>
#include <gmock/gmock.h>

#include <regex>

using namespace Loom;

namespace {

/// All that a running game has read, by topic.
using Contents = std::map<std::string, std::string>;

// std::hash is only sure to repeat within one run of a program, which is enough as all the maps
// are made in the same process.
std::string digest(const std::string& bytes) {
    return std::to_string(std::hash<std::string>()(bytes));
}

/// But for those that have a form for each layout.
void noteResources(const std::string& group, Contents& contents) {
    // The whole name has to match to be skipped: car.lua is left out, while spanner.png is noted
    // under "file car/spanner.png".
    const std::regex convertedFile(
        R"(levels\.xml|.*\.(level|quest_manager|conversation|cutscene)\.xml|.*\.(lua|bin|dat))");
    const Ogre::StringVectorPtr names = Ogre::ResourceGroupManager::getSingleton().listResourceNames(group);
    for (const std::string& name : *names) {
        if (!std::regex_match(name, convertedFile))
            contents["file " + group + "/" + name] = digest(OgreResourceLoader(group).loadRawData(name));
    }
}

void noteLevels(Contents& contents) {
    for (Level* level : LevelManager::getInstance().getObjectIterator()) {
        // The level is made the main one before its state is captured and its resource group,
        // which bears its name, is listed.
        LevelManager::getInstance().setMainLevel(level);
        const Ptr<LevelDesc> state = level->captureState();
        for (const Ptr<GameObjectDesc>& object : state->gameObjects) {
            std::ostringstream xml;
            object->storeAsXml(xml, 0);
            // Objects are appended in the order captured, so a change of order counts as a
            // difference. A level without objects gets no topic here.
            contents["level " + level->getLevelName()] += xml.str();
        }
        noteResources(level->getLevelName(), contents);
    }
}

void noteStory(Contents& contents) {
    for (const Conversation* conversation : ConversationManager::getInstance().getObjectIterator()) {
        contents["conversation " + conversation->getNameAsString()] =
            digest(ConversationDesc(conversation->getDesc()).storeAsBytes());
    }
    for (Cutscene* cutscene : CutsceneManager::getInstance().getObjectIterator()) {
        // Advancing by the full duration makes the calls due, and the loop then takes them one by
        // one until null. Their times and order are part of the comparison.
        cutscene->advance(cutscene->getDuration());
        while (const CutsceneDesc::Call* call = cutscene->takeDueCall())
            contents["cutscene " + cutscene->getNameAsString()] += toString(call->time) + call->script;
    }
    QuestManagerDesc quests;
    QuestManager::getInstance().saveToObjectDesc(quests);
    for (ObjectDesc& quest : quests.quests)
        contents["quest " + quest.name.toString()] = digest(quest.storeAsBytes());
}

/// Where a function of each script is defined, as an error in it would say.
void noteScripts(ScriptInterpreter& scripts, Contents& contents) {
    for (const std::string function : {"onNewGame", "forest.onEnter", "car.onEnter"}) {
        scripts.executeString("local at = debug.getinfo(" + function +
                              ") log(at.short_src .. ':' .. at.linedefined)");
        // The answer is read back as the last line logged, so nothing may log between the script
        // and this line.
        contents["function " + function] = LogWatch::lines().back();
    }
}

class ReleaseLayoutTest : public EngineTest {
protected:
    Contents readGame(GameLayout layout, OtherLayout other) {
        // Declared first so that the folder outlives stop(), as the game runs from it.
        const TempFolder game;
        copyBuiltGame(layout, game.path(), other);
        options.gameDirectory = game.path();
        options.settings["game_mode"] = "NoSplash";
        // Set on every call, for loose runs too, because the options belong to the fixture and the
        // test calls this four times.
        options.settings["load_from_binary_files"] = toString(layout == GameLayout::Release);
        start({"Plugin_ZoneTreeSceneManager", "Plugin_WickerGUISystem", "Plugin_Marrowfield"});

        Contents contents;
        noteResources("General", contents);
        noteStory(contents);
        noteLevels(contents);
        noteScripts(*app().getScriptInterpreter(), contents);
        stop();
        return contents;
    }
};

TEST_F(ReleaseLayoutTest, EachLayoutStandsAloneIgnoresTheOtherAndGivesTheSameGame) {
    const Contents expected = readGame(GameLayout::Loose, OtherLayout::LeftOut);
    // Equal maps prove little if they lack the content, so one topic of each kind is required by
    // name.
    for (const char* topic : {"level forest", "level car", "file car/spanner.png", "file General/found.ogg",
                              "conversation meeting", "cutscene cs_act15_end", "quest Story"})
        EXPECT_TRUE(expected.contains(topic)) << topic;
    // Shows that a source position was logged, rather than some other line that would be the same
    // in every run.
    EXPECT_THAT(expected.at("function car.onEnter"), testing::HasSubstr(" car.lua:"));

    const auto isTheSame = testing::ContainerEq(expected);
    EXPECT_THAT(readGame(GameLayout::Release, OtherLayout::LeftOut), isTheSame);
    EXPECT_THAT(readGame(GameLayout::Release, OtherLayout::Spoilt), isTheSame);
    EXPECT_THAT(readGame(GameLayout::Loose, OtherLayout::Spoilt), isTheSame);
}

} // namespace
