#include "GameTest.h"

#include "Loom/GameStateManager.h"
#include "Loom/LevelManager.h"
#include "Loom/QuestManager.h"
#include "Loom/ScriptInterpreter.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

/// What the two levels play by themselves, and two more for the tests to choose.
constexpr const char* kSounds[] = {
    "atmosfear_10_fiction_loop", "atmo_forest", "atmo_room", "atmo_car", "waltz", "rain",
};

void linkRealMedia(const fs::path& builtGame, const fs::path& testGame) {
    std::ifstream list(REAL_MEDIA_LIST);
    for (std::string file; std::getline(list, file);) {
        // Keeps each file's place below the game folder: game/media/a.ogg, taken relative to game,
        // is linked as media/a.ogg.
        const fs::path link = testGame / fs::path(file).lexically_relative(builtGame);
        fs::create_directories(link.parent_path());
        // Throws if the name is taken, so a listed file must not also be in the copied test game.
        fs::create_symlink(file, link);
    }
}

} // namespace

GameTest::GameTest() {
    fs::copy(TEST_GAME_DIR, gameFolder.path(), fs::copy_options::recursive);
    // Needs the built game's folder, so it has to come before the option is set to the temporary
    // one.
    linkRealMedia(options.gameDirectory, gameFolder.path());
    // The target is relative to the link's own folder, so each of these names plays
    // media/shared/music_menu.ogg.
    for (const std::string sound : kSounds)
        fs::create_symlink("music_menu.ogg", gameFolder.path() / "media/shared" / (sound + ".ogg"));
    // The picture that a story opens with is the story's own.
    fs::create_symlink("interface/dialog_layer.png",
                       gameFolder.path() / "media/shared/textures/intro_cut_1.png");

    options.gameDirectory = gameFolder.path();
    options.plugins = {"Plugin_ZoneTreeSceneManager", "Plugin_WickerGUISystem", "Plugin_Marrowfield"};
    options.settings["starting_level"] = "forest";
    // Without this file it would be a first start, which takes the size of the desktop.
    userFolder.write("settings-user.ini", "window_size = 1280x960\n");
}

void GameTest::replaceGameFile(const std::string& path, std::string_view contents) {
    // Removes the link itself and not its target. A missing file is no error, so this can add
    // files too.
    fs::remove(gameFolder.path() / path);
    gameFolder.write(path, contents);
}

void GameTest::startGame(const std::string& gameMode) {
    options.settings["game_mode"] = gameMode;
    create();
    start();
    frame();
}

Loom::Level& GameTest::level() {
    return *Loom::LevelManager::getInstance().getMainLevel();
}

Loom::Quest& GameTest::quest(const Loom::ObjectName& name) {
    return *Loom::QuestManager::getInstance().getByName(name, Loom::IfMissing::Throw);
}

std::string GameTest::topState() {
    return Loom::GameStateManager::getInstance().getTopGameStateName().toString();
}

Loom::GameObject& GameTest::object(const Loom::ObjectName& name) {
    return *level().getByName(name, Loom::IfMissing::Throw);
}

Ogre::Vector2 GameTest::centreOf(const Loom::ObjectName& shapeName) {
    Wicker::GUI::Frame& frame = shape(shapeName);
    // The transform is brought up to date on demand; without this the corners could be those of an
    // earlier layout.
    frame.updateTransformIfDirty();
    const Wicker::GUI::Frame::Corners corners = frame.transformRectangle(frame.getRectangle());
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre even of a scaled or
    // rotated frame.
    return corners[0].midPoint(corners[2]);
}

void GameTest::hover(const Loom::ObjectName& shapeName) {
    // Lets pending layout changes settle before the centre is read; the frame after the move lets
    // the GUI notice the mouse.
    frame();
    moveMouse(centreOf(shapeName));
    frame();
}

void GameTest::clickOn(const Loom::ObjectName& shapeName, Loom::KeyCode button) {
    hover(shapeName);
    click(button);
    frame();
}

void GameTest::changeLevel(const Loom::ObjectName& name) {
    Loom::LevelManager::getInstance().setMainLevelName(name);
    frame();
}

bool GameTest::lua(const std::string& script) {
    return app().getScriptInterpreter()->executeString(script);
}
