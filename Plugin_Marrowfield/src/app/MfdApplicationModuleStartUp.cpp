/*
 * Brings the game up in five ordered stages, run by initPostRenderWindow(): engine settings,
 * world, entry into the first level, start of play, interface. Later stages lean on what earlier
 * ones made, so steps can't be moved freely: levels must exist before one is chosen, and the
 * player before it is placed at the spawn point. Two members steer the path: mGameMode decides
 * whether splash screens and a menu come first, and mStartingLevel names the level that is
 * entered. Event subscriptions made here are collected in mConnections.
 */
#include "app/MfdApplicationModule.h"

#include "app/BuildStamp.h"
#include "app/GameConstants.h"
#include "app/GameStateRegistry.h"
#include "app/LevelsDesc.h"
#include "app/QuestFiles.h"
#include "app/VideoAdapter.h"
#include "screens/GUIMessageBox.h"
#include "screens/InGameGUI.h"
#include "screens/Inventory.h"
#include "screens/MenuGUIGameState.h"
#include "screens/PlayGameStates.h"
#include "screens/SplashScreens.h"

#include "Loom/Application.h"
#include "Loom/ConversationManager.h"
#include "Loom/Cursor.h"
#include "Loom/CutsceneManager.h"
#include "Loom/InputSystem.h"
#include "Loom/LevelManager.h"
#include "Loom/LogManager.h"
#include "Loom/ObjectPickerTask.h"
#include "Loom/SceneComponents.h"
#include "Loom/ScopedValue.h"
#include "Loom/ScriptInterpreter.h"
#include "Loom/TalkComponent.h"
#include "Loom/TaskManager.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/System.h"

#include <OgreSceneManager.h>
#include <OgreTextureManager.h>

#include <filesystem>

/// Generated from ScriptingHelper.pkg.
int tolua_ScriptingHelper_open(lua_State* state);

namespace Mfd {

using Wicker::GUI::Sheet;

namespace {

constexpr const char* kSource = "Mfd::MfdApplicationModule::initPostRenderWindow";

constexpr const char* kPreloadedTextures[] = {
    "dialog_layer.png",
    "effect_hint_a.png",
    "effect_hint_b.png",
    "effect_stars_a.png",
    "effect_stars_b.png",
    "menu_a.png",
    "menu_b.png",
    "menu_background_ingame.png",
    "menu_screen_emblem_logo.png",
    "menu_screen_emblem_bg.png",
    "menu_screen_banner.png",
    "menu_button_on.png",
    "menu_button_off.png",
    "cursor_walkto.dds",
    "menu_hint_layer_open.png",
    "menu_hint_layer_open_hi.png",
    "menu_hint_layer_middle.png",
    "menu_hint_layer_closed.png",
};

/// The engine's settings that mean nothing in this game.
constexpr const char* kReadOnlySettings[] = {
    "fsaa_level",        "effect_detail_level", "gamma_correction_level", "media_directory",
    "control_scheme",    "cam_x_axis_inverted", "cam_y_axis_inverted",    "input_sensitivity",
    "global_brightness", "max_light_count",     "global_contrast",        "global_saturation",
    "rumble_enabled",
};

void configureInput() {
    constexpr unsigned kClickTimeOutMilliseconds = 1000;
    Loom::InputSystem::getInstance().setClickTimeOut(kClickTimeOutMilliseconds);
    Loom::InputSystem::getInstance().setRepeatEventsEnabled(true);
}

// Ogre uses this default for textures loaded afterwards, so it is set before createImageSets() and
// the first level bring theirs in.
void configureTextures() {
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(1);
}

void configureGUI(const Loom::Rect2D& windowSize) {
    auto* gui = Wicker::GUI::System::getInstancePtr();
    if (!gui)
        return;
    gui->setSettings({.frameMinFilter = Ogre::FO_POINT, .textFrameMinFilter = Ogre::FO_LINEAR});
    gui->setDefaultFontName("Trajan_Pro");
    auto& shapes = Wicker::GUI::ShapeManager::getInstance();
    shapes.setBorderFramesVisible(true);

    // In a window that opens larger than they are, the scenes keep their size.
    Sheet::DefaultScaleMode = Sheet::eScaleMode::None;
    // Unlike the default above, this depends on the window, which must exceed the design size in
    // both directions. One that is only wider, or exactly the design size, leaves the sheet's mode
    // alone.
    Sheet* sheet = shapes.getSheetByName(kGameSheet);
    if (sheet && windowSize.width > kDesignResolution.width && windowSize.height > kDesignResolution.height)
        sheet->setScaleMode(Sheet::eScaleMode::None);
}

void placeTalkTexts() {
    Loom::TalkComponent::setTextPosition(0, {{0.1f, 0}, {0.5f, 0}});
    Loom::TalkComponent::setTextPosition(1, {{0.1f, 0}, {0, 96}});
}

void configureWorldGeometry(const Ogre::SceneManager& sceneManager) {
    constexpr int kZonedWorldGeometry = 2;
    // These are static members of the engine, set here because configureEngine() runs before
    // createWorld() and enterWorld(). With another type of scene manager both keep their values.
    if (sceneManager.getTypeName() == "ZoneTreeSceneManager") {
        Loom::WorldGeometry::ms_WorldGeometryType = kZonedWorldGeometry;
        Loom::WorldGeometry::ms_CreateStaticActors = false;
    }
}

/// Throws if there are none.
void createLevels(bool fromBinaryFile) {
    const std::string fileName = fromBinaryFile ? "levels.bin" : "levels.xml";
    LevelsDesc list;
    if (fromBinaryFile) {
        Loom::logProgress(kSource, "Loading file '" + fileName + "'...");
        list.initFromBinFile(fileName);
    } else {
        Loom::logProgress(kSource, "Parsing file '" + fileName + "'...");
        list.initFromXmlFile(fileName);
    }

    auto& levels = Loom::LevelManager::getInstance();
    for (const std::string& text : list.levelNames) {
        // Some texts that are not empty, such as one of NUL bytes, give a name as empty as "" does.
        if (const Loom::ObjectName name(text); name.isValid())
            levels.create(name, "Level");
    }
    // chooseStartingLevel() dereferences the first level without a test, so start-up must stop
    // here when the list gave none.
    if (!levels.getFirstLevel())
        throw Loom::Exception("the game folder " + std::filesystem::current_path().string() + " has no " +
                              fileName +
                              " that lists a level: build the game, or name the folder with --game-dir");
}

void createConversationsAndCutscenes(bool fromBinaryFile) {
    Loom::ConversationManager::getInstance().createAll(fromBinaryFile);
    Loom::CutsceneManager::getInstance().createAll(fromBinaryFile);
}

void removeCinemascopeBorders() {
    const auto& states = Loom::GameStateManager::getInstance();
    for (const char* name : {GameStateName::kConversation, GameStateName::kCutscene})
        states.getByName(name, Loom::IfMissing::Throw)->setCinemascopeBorderWidth(0);
}

void createImageSets() {
    if (auto* imageSets = Wicker::GUI::ImageSetManager::getInstancePtr())
        for (const char* texture : kPreloadedTextures)
            imageSets->createFromTextureName(texture);
}

void createMissingStringsLog(const std::string& userDirectory) {
    Loom::Log* log = Loom::LogManager::getInstance().create(kMissingStringsLog, "Log");
    log->addListener(Loom::makePtr<Loom::PlainTextLogListener>());
    log->setFilePath(userDirectory + "/logs/missingStringIDs");
}

// Affects just the level that is the main one at the time of the call, so the first level must
// have been entered. A level without a ground object, or whose ground has no entity component, is
// left as it is.
void simplifyGround() {
    if (Loom::GameObject* ground = Loom::LevelManager::getInstance().getMainLevel()->getByName("ground"))
        if (auto* entity = ground->getComponent<Loom::EntityComponent>())
            entity->setMaterialName("ground_simple");
}

// Runs in beginPlay(), ahead of createInterface(), so the MfdApp and Inventory globals that are
// set there have not been set yet while the script file executes.
void runStartScript(const Loom::Application& application) {
    if (Loom::ScriptInterpreter* scripts = application.getScriptInterpreter())
        scripts->executeScriptFile(application.getLoadFromBinaryFiles() ? "Marrowfield.bin"
                                                                        : "Marrowfield.lua");
}

void pickObjectsAtTheCursor() {
    // A missing task and one of another type both end in an exception: the lookup throws, and so
    // does the cast to a reference.
    auto* picker = Loom::TaskManager::getInstance().getByName("ObjectPickerTask", Loom::IfMissing::Throw);
    dynamic_cast<Loom::ObjectPickerTask&>(*picker).setUseCursorPosition(true);
}

void openScriptPackage(Loom::ScriptInterpreter* scripts) {
    if (!scripts)
        return;
    // The package has to be opened first, since the string below already uses the Mfd names it
    // registers. toSelfType gives scripts the engine's module as the game's own type, so that
    // MfdApp offers the methods of that type.
    tolua_ScriptingHelper_open(scripts->getLuaState());
    scripts->executeString("MfdApp=Mfd.MfdApplicationModule:toSelfType(App:getApplicationModule())");
}

// Needs the package from openScriptPackage() and an Inventory that already exists, because the
// pointer is fetched once, when this string runs.
void giveScriptsTheInventory(Loom::ScriptInterpreter* scripts) {
    if (scripts)
        scripts->executeString("Inventory=Mfd.Inventory:getInstancePtr()");
}

void lockUnusedSettings(Loom::SettingsManager& settings) {
    for (const char* key : kReadOnlySettings)
        if (auto* setting = settings.findSetting(key))
            setting->setEndUserEditable(false);
}

} // namespace

// The stages report failure by throwing, not through the return value, which is always true.
bool MfdApplicationModule::initPostRenderWindow() {
    configureEngine();
    createWorld();
    enterWorld();
    beginPlay();
    createInterface();
    return true;
}

void MfdApplicationModule::configureEngine() {
    configureInput();
    configureTextures();
    configureGUI(getApplication().getWindowSize());
    checkVideoAdapter();
    placeTalkTexts();
    setUpChoicePresenter();
    configureWorldGeometry(*getApplication().getSceneManager());
}

// createLevels() comes first because chooseStartingLevel() looks among its levels. The
// level-change handlers are connected in this stage so that the entry into the first level, in
// enterWorld(), reaches them too.
void MfdApplicationModule::createWorld() {
    createLevels(getApplication().getLoadFromBinaryFiles());
    chooseStartingLevel();
    createConversationsAndCutscenes(getApplication().getLoadFromBinaryFiles());
    listenToLevelChanges();
    createPlayer();
    createGameStates();
    mSounds.listenToSoundManager();
    removeCinemascopeBorders();
    createImageSets();
}

void MfdApplicationModule::enterWorld() {
    if (showsSplashScreens()) {
        // Replaces what chooseStartingLevel() settled on, so a requested level counts only when no
        // splash screens are shown. The new name has not been checked yet; enterStartingLevel()
        // throws if there is no such level.
        mStartingLevel = kOpeningLevel;
        showSplashScreens();
    }
    mMessageBox = std::make_unique<GUIMessageBox>();
    enterStartingLevel();
    listenToEscape();
    createMissingStringsLog(getApplication().getUserDirectory());
    setupGameCamera();
    simplifyGround();
    Loom::Cursor::getInstance().show();
}

void MfdApplicationModule::beginPlay() {
    loadQuests(kSource, StoreBinary::Yes);
    pushPlayState();
    runStartScript(getApplication());
    listenToStopWatches();
    openStartMenuOrPlay();
    createConversationCameras();
    pickObjectsAtTheCursor();
}

void MfdApplicationModule::createInterface() {
    openScriptPackage(getApplication().getScriptInterpreter());
    createBuildStamp(kSource);
    createInventoryAndHud();
    giveScriptsTheInventory(getApplication().getScriptInterpreter());
    lockUnusedSettings(getApplication().getSettingsManager());
    listenToLastCutscene();
    mMinigameSkip.createWidgets();
}

// With an empty mode or "None", play begins directly. "NoSplash" gives true here and false in
// showsSplashScreens(), so the menu opens without the screens; any other name gives true in both.
bool MfdApplicationModule::startsAtMenu() const {
    return mGameMode.isValid() && mGameMode != "None";
}

bool MfdApplicationModule::showsSplashScreens() const {
    return startsAtMenu() && mGameMode != "NoSplash";
}

void MfdApplicationModule::checkVideoAdapter() {
    const std::string adapter = getVideoAdapterName();
    Loom::logProgress(kSource, "Video Adapter: " + adapter);
    mUseSmallMovies = isWeakVideoAdapter(adapter);
    if (mUseSmallMovies)
        Loom::logProgress(kSource, "Using small movies...");
}

void MfdApplicationModule::chooseStartingLevel() {
    // Turns the word "last" into a real name: that of the first entry in the list of saves, or
    // "car" when there is no save. The check below still applies to it, so a save from a level
    // this game lacks, or a missing "car", falls back to the first level.
    if (mStartingLevel == "last") {
        const std::vector<SaveGameInfo> saves = getSaveGameInfoList();
        mStartingLevel = saves.empty() ? "car" : saves.front().levelName;
    }
    if (const auto& levels = Loom::LevelManager::getInstance(); !levels.has(mStartingLevel))
        mStartingLevel = levels.getFirstLevel()->getName();
}

void MfdApplicationModule::listenToLevelChanges() {
    auto& levels = Loom::LevelManager::getInstance();
    mConnections.push_back(levels.subscribe(Loom::LevelManager::EventMainLevelAboutToChange, this,
                                            &MfdApplicationModule::onMainLevelAboutToChange));
    mConnections.push_back(levels.subscribe(Loom::LevelManager::EventMainLevelChanged, this,
                                            &MfdApplicationModule::onMainLevelChanged));
}

void MfdApplicationModule::createGameStates() {
    mGameStates = std::make_unique<GameStateRegistry>();

    Loom::logProgress(kSource, "  Registering GameStateFactory for Components of type 'MfdMenu'");
    mGameStates->add<MenuGUIGameState>(GameStateName::kMenu);
    Loom::logProgress(kSource, "  Registering GameStateFactory for Components of type 'MfdMain'");
    mGameStates->add<MainGameState>(GameStateName::kMain);
    Loom::logProgress(kSource, "  Registering GameStateFactory for GameState of type 'LevelChange'");
    mGameStates->add<LevelChangeGameState>(GameStateName::kLevelChange);
    Loom::logProgress(kSource, "  Registering GameStateFactory for GameState of type 'MessageBox'");
    mGameStates->add<MessageBoxGameState>(GameStateName::kMessageBox);
}

void MfdApplicationModule::enterStartingLevel() {
    auto& levels = Loom::LevelManager::getInstance();
    Loom::Level* level = levels.getByName(mStartingLevel, Loom::IfMissing::Throw);
    Loom::Level::setDisplayLoadingImage(false);
    levels.setLevelLoadingProgressPresenter(&mLoadingPresenter);
    {
        // Loading could otherwise end in the fade-out and show the scene too early. The guard
        // needs a name to live until the closing brace, and that brace must come before
        // onLoadingFinished(), which is called below with the old value restored so that the
        // screen can go.
        const Loom::ScopedValue holdLoadingScreen(mLoadingPresenter.fadeOutEnabled, false);
        levels.setMainLevel(level);
    }
    if (startsAtMenu())
        hideOpeningScene(); // before the loading screen uncovers it
    mLoadingPresenter.onLoadingFinished();

    // Comes after loading, with the spawn point of the level just entered; the player must have
    // been created by then.
    mPlayer->setPosition(level->getDefaultPlayerSpawnPosition());
    mPlayer->setRotation(level->getDefaultPlayerSpawnRotation());
}

void MfdApplicationModule::listenToEscape() {
    constexpr int kBeforeTheGameState = 50;
    mConnections.push_back(Loom::InputSystem::getInstance().subscribe(
        Loom::InputSystem::EventKeyPressed, this, &MfdApplicationModule::onKeyPressed, kBeforeTheGameState));
}

void MfdApplicationModule::pushPlayState() {
    auto& states = Loom::GameStateManager::getInstance();
    states.pushGameStateName(GameStateName::kPlay);
    if (startsAtMenu())
        states.setBackgroundPlateVisible(false);
}

void MfdApplicationModule::listenToStopWatches() {
    using Self = MfdApplicationModule;
    // Both tasks are optional: without one, its handler is simply not connected. They are looked
    // up once, so a stop watch created later is not heard through this call.
    const auto& tasks = Loom::TaskManager::getInstance();
    if (Loom::Task* watch = tasks.getByName("QuestStopWatch_1s"))
        mConnections.push_back(watch->subscribe(Loom::Task::EventUpdated, this, &Self::onStopWatchSecond));
    if (Loom::Task* watch = tasks.getByName("QuestStopWatch_100ms"))
        mConnections.push_back(watch->subscribe(Loom::Task::EventUpdated, this, &Self::onStopWatchTenth));
}

// The menu is pushed over the state from pushPlayState(), so play lies underneath when the menu
// goes. The game counts as in progress from the start only when no menu opens.
void MfdApplicationModule::openStartMenuOrPlay() {
    mGameInProgress = !startsAtMenu();
    if (startsAtMenu())
        Loom::GameStateManager::getInstance().pushGameStateName(GameStateName::kMenu);
}

// The HUD starts hidden when the game opens with the menu. The hidden object list is installed
// last, when the inventory and the HUD both exist.
void MfdApplicationModule::createInventoryAndHud() {
    mInventory = std::make_unique<Inventory>();
    mHud = std::make_unique<InGameGUI>();
    if (startsAtMenu())
        mHud->setVisible(false);
    installCurrentHiddenObjectList();
}

void MfdApplicationModule::listenToLastCutscene() {
    // Has to follow createWorld(), which creates the cutscenes. Without this one nothing is
    // connected, and start-up goes on.
    if (Loom::Cutscene* ending = Loom::CutsceneManager::getInstance().getByName("cs_act15_end"))
        mConnections.push_back(ending->subscribe(Loom::Cutscene::EventCutsceneFinishedGameStatePopped, this,
                                                 &MfdApplicationModule::onLastCutsceneFinished));
}

} // namespace Mfd
