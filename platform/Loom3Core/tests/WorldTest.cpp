/*
 * Builds the small world that the level tests share: a temporary folder per level, a game module
 * that notes what the level manager tells it, and an engine with two levels. The constructor
 * writes the level files, start() brings up engine and game and sets the main level, and
 * TearDown() undoes that. The notes are plain strings in the order of the calls, so a test can
 * compare a whole sequence at once.
 */
#include "WorldTest.h"

#include "Loom/GameStateManager.h"
#include "Loom/QuestManager.h"
#include "Loom/TaskManager.h"

#include <OgreResourceGroupManager.h>

using namespace Loom;

namespace {

constexpr const char* kQuests = R"(
    <QuestManager>
      <Quest name="Story"><Properties open="false" count="3" who="nobody"/></Quest>
    </QuestManager>)";

std::string nameOf(const Level* level) {
    return level ? level->getLevelName() : "none";
}

} // namespace

// Needs a running engine, because it registers with the level manager at once. The folder is held
// by reference and must outlive the game.
WorldTest::Game::Game(const TempFolder& levelFolders)
    : ApplicationModule(ObjectDesc("Game")), mLevelFolders(levelFolders) {
    levels().setLevelLoadingProgressPresenter(this);
    for (const auto& [event, word] : {std::pair(LevelManager::EventMainLevelAboutToChange, "leaving "),
                                      std::pair(LevelManager::EventMainLevelChanged, "changed ")}) {
        // The handler keeps its own copy of the word, as the loop's binding is gone when the event
        // fires. A change from no level to wood is noted as "changed none>wood".
        levels().connect(event, createEventHandler([this, word = word](const EventArgs& args) {
                             const auto& change = args.as<LevelChangeEventArgs>();
                             calls.push_back(word + nameOf(change.getOldLevel()) + ">" +
                                             nameOf(change.getNewLevel()));
                         }));
    }
}

bool WorldTest::Game::onSetupLevelResources(const std::string& levelName) {
    // The resource group bears the level's name, and the folder is the one that writeObjects and
    // writeScript fill.
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mLevelFolders.path() / levelName,
                                                                   "FileSystem", levelName);
    return true;
}

void WorldTest::Game::selectLoadingImage(const ObjectName& levelName) {
    calls.push_back("image " + levelName.toString());
}

void WorldTest::Game::onLoadingStarted() {
    calls.push_back("started");
}

// A real loading screen draws frames too.
void WorldTest::Game::onLoadingFinished() {
    // The frame runs before the note is made, so whatever it adds to the calls stands ahead of
    // "finished".
    TaskManager::getInstance().updateTasksOnce();
    calls.push_back("finished");
}

WorldTest::WorldTest() {
    writeObjects("wood", "");
    writeObjects("hut", "");
}

// Also runs at the head of start(), when there may be no game yet. The application was given a
// bare pointer, so the module is removed before the game is destroyed.
void WorldTest::TearDown() {
    if (game)
        app().removeApplicationModule(game->getName());
    game.reset();
    EngineTest::TearDown();
}

void WorldTest::start() {
    TearDown();
    EngineTest::start();
    game = std::make_unique<Game>(levelFolders);
    app().addApplicationModule(game.get());

    QuestManagerDesc quests;
    quests.initFromXmlText(kQuests);
    QuestManager::getInstance().initFromObjectDesc(quests);

    GameStateManager& states = GameStateManager::getInstance();
    // The factory has to be known before a state of type "Plain" can be created.
    GameStateManager::registerObjectFactory<GameState>("Plain");
    states.create("HiddenObjectGameState", "Plain");
    states.create("Menu", "Plain");
    states.pushGameStateName("HiddenObjectGameState");

    levels().create("wood", "Level");
    levels().create("hut", "Level");
    levels().setMainLevelName("wood");
    // Drops the notes made while starting, so that a test sees only what it causes itself.
    game->takeCalls();
}

void WorldTest::writeObjects(const std::string& level, const std::string& objects) {
    // For wood the path is wood/wood.objects.level.xml, and the elements are wrapped in the root
    // here.
    levelFolders.write(level + "/" + level + ".objects.level.xml", "<Level>" + objects + "</Level>");
}

void WorldTest::writeScript(const std::string& level, const std::string& script) {
    levelFolders.write(level + "/" + level + ".lua", script);
}

WorldTest::Names WorldTest::namesOf(const std::vector<GameObject*>& objects) {
    Names names;
    for (const GameObject* object : objects)
        names.push_back(object->getNameAsString());
    return names;
}

std::string WorldTest::evaluate(const std::string& expression) const {
    const std::string mark = "Script: ";
    if (!run("log(tostring(" + expression + "))"))
        return "error";
    // The expression's value is logged last, even if evaluating it logs something too, so the last
    // line is the result: "Script: 2" gives "2" for 1+1.
    return LogWatch::lines().back().substr(mark.size());
}
