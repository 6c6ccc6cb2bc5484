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
#include "Loom/ScriptInterpreter.h"
#include "Loom/TalkComponent.h"
#include "Loom/TaskManager.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/System.h"

#include <OgreSceneManager.h>
#include <OgreTextureManager.h>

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

void configureEngine(const Loom::Application& application) {
    constexpr unsigned kClickTimeOutMilliseconds = 1000;
    constexpr int kZonedWorldGeometry = 2;

    auto& input = Loom::InputSystem::getInstance();
    input.setClickTimeOut(kClickTimeOutMilliseconds);
    input.setRepeatEventsEnabled(true);
    auto* picker = Loom::TaskManager::getInstance().getByName("ObjectPickerTask", Loom::IfMissing::Throw);
    dynamic_cast<Loom::ObjectPickerTask&>(*picker).setUseCursorPosition(true);

    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(1);
    if (application.getSceneManager()->getTypeName() == "ZoneTreeSceneManager") {
        Loom::WorldGeometry::ms_WorldGeometryType = kZonedWorldGeometry;
        Loom::WorldGeometry::ms_CreateStaticActors = false;
    }

    Loom::TalkComponent::setTextPosition(0, {{0.1f, 0}, {0.5f, 0}});
    Loom::TalkComponent::setTextPosition(1, {{0.1f, 0}, {0, 96}});

    for (const char* key : kReadOnlySettings)
        if (auto* setting = application.getSettingsManager().findSetting(key))
            setting->setEndUserEditable(false);
}

void configureGUI(const Loom::Rect2D& windowSize) {
    auto* gui = Wicker::GUI::System::getInstancePtr();
    if (!gui)
        return;
    gui->setDefaultFontName("Trajan_Pro");
    auto& shapes = Wicker::GUI::ShapeManager::getInstance();
    shapes.setBorderFramesVisible(true);

    // In a window that opens larger than they are, the scenes keep their size.
    Sheet::DefaultScaleMode = Sheet::eScaleMode::None;
    Sheet* sheet = shapes.getSheetByName(kGameSheet);
    if (sheet && windowSize.width > kDesignResolution.width && windowSize.height > kDesignResolution.height)
        sheet->setScaleMode(Sheet::eScaleMode::None);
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

void simplifyGround() {
    if (Loom::GameObject* ground = Loom::LevelManager::getInstance().getMainLevel()->getByName("ground"))
        if (auto* entity = ground->getComponent<Loom::EntityComponent>())
            entity->setMaterialName("ground_simple");
}

} // namespace

bool MfdApplicationModule::initPostRenderWindow() {
    configureEngine(getApplication());
    configureGUI(getApplication().getWindowSize());
    checkVideoAdapter();
    setUpChoicePresenter();

    createLevels();
    createConversationsAndCutscenes();
    createPlayer();
    createGameStates();
    createImageSets();
    if (showsSplashScreens())
        showSplashScreens();
    mMessageBox = std::make_unique<GUIMessageBox>();
    enterStartingLevel();

    createMissingStringsLog(getApplication().getUserDirectory());
    setupGameCamera();
    simplifyGround();
    Loom::Cursor::getInstance().show();
    loadQuests(kSource, StoreBinary::Yes);
    startPlaying();

    createConversationCameras();
    createBuildStamp(kSource);
    createInventoryAndHud();
    openScriptPackage();
    mMinigameSkip.createWidgets();
    listenToTheGame();
    return true;
}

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

void MfdApplicationModule::createLevels() {
    LevelsDesc list;
    if (getApplication().getLoadFromBinaryFiles()) {
        Loom::logProgress(kSource, "Loading file 'levels.bin'...");
        list.initFromBinFile("levels.bin");
    } else {
        Loom::logProgress(kSource, "Parsing file 'levels.xml'...");
        list.initFromXmlFile("levels.xml");
    }

    auto& levels = Loom::LevelManager::getInstance();
    for (const std::string& name : list.levelNames)
        if (!name.empty())
            levels.create(name, "Level");
    mStartingLevel = findStartingLevel();

    mConnections.push_back(levels.subscribe(Loom::LevelManager::EventMainLevelAboutToChange, this,
                                            &MfdApplicationModule::onMainLevelAboutToChange));
    mConnections.push_back(levels.subscribe(Loom::LevelManager::EventMainLevelChanged, this,
                                            &MfdApplicationModule::onMainLevelChanged));
}

Loom::ObjectName MfdApplicationModule::findStartingLevel() const {
    if (showsSplashScreens())
        return kOpeningLevel;

    Loom::ObjectName name = mStartingLevel;
    if (name == "last") {
        const std::vector<SaveGameInfo> saves = getSaveGameInfoList();
        name = saves.empty() ? "car" : saves.front().levelName;
    }
    const auto& levels = Loom::LevelManager::getInstance();
    if (levels.has(name))
        return name;
    if (!levels.getFirstLevel())
        throw Loom::Exception("The level list names no level to start in");
    return levels.getFirstLevel()->getName();
}

void MfdApplicationModule::createConversationsAndCutscenes() {
    const bool fromBinaryFile = getApplication().getLoadFromBinaryFiles();
    Loom::ConversationManager::getInstance().createAll(fromBinaryFile);
    Loom::CutsceneManager::getInstance().createAll(fromBinaryFile);

    const auto& states = Loom::GameStateManager::getInstance();
    for (const char* name : {GameStateName::kConversation, GameStateName::kCutscene})
        states.getByName(name, Loom::IfMissing::Throw)->setCinemascopeBorderWidth(0);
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
    levels.setMainLevel(level);

    mPlayer->setPosition(level->getDefaultPlayerSpawnPosition());
    mPlayer->setRotation(level->getDefaultPlayerSpawnRotation());
}

void MfdApplicationModule::startPlaying() {
    auto& states = Loom::GameStateManager::getInstance();
    states.pushGameStateName(GameStateName::kPlay);
    if (startsAtMenu()) {
        hideOpeningScene();
        states.setBackgroundPlateVisible(false);
    }

    if (Loom::ScriptInterpreter* scripts = getApplication().getScriptInterpreter())
        scripts->executeScriptFile(getApplication().getLoadFromBinaryFiles() ? "Marrowfield.bin"
                                                                             : "Marrowfield.lua");
    mGameInProgress = !startsAtMenu();
    if (startsAtMenu())
        states.pushGameStateName(GameStateName::kMenu);
}

void MfdApplicationModule::createInventoryAndHud() {
    mInventory = std::make_unique<Inventory>();
    mHud = std::make_unique<InGameGUI>();
    if (startsAtMenu())
        mHud->setVisible(false);
    installCurrentHiddenObjectList();
}

void MfdApplicationModule::openScriptPackage() {
    Loom::ScriptInterpreter* scripts = getApplication().getScriptInterpreter();
    if (!scripts)
        return;
    tolua_ScriptingHelper_open(scripts->getLuaState());
    scripts->executeString("MfdApp=Mfd.MfdApplicationModule:toSelfType(App:getApplicationModule())");
    scripts->executeString("Inventory=Mfd.Inventory:getInstancePtr()");
}

void MfdApplicationModule::listenToTheGame() {
    using Self = MfdApplicationModule;
    constexpr int kBeforeTheGameState = 50;
    mConnections.push_back(Loom::InputSystem::getInstance().subscribe(
        Loom::InputSystem::EventKeyPressed, this, &Self::onKeyPressed, kBeforeTheGameState));

    const auto& tasks = Loom::TaskManager::getInstance();
    if (Loom::Task* watch = tasks.getByName("QuestStopWatch_1s"))
        mConnections.push_back(watch->subscribe(Loom::Task::EventUpdated, this, &Self::onStopWatchSecond));
    if (Loom::Task* watch = tasks.getByName("QuestStopWatch_100ms"))
        mConnections.push_back(watch->subscribe(Loom::Task::EventUpdated, this, &Self::onStopWatchTenth));

    if (Loom::Cutscene* ending = Loom::CutsceneManager::getInstance().getByName("cs_act15_end"))
        mConnections.push_back(ending->subscribe(Loom::Cutscene::EventCutsceneFinishedGameStatePopped, this,
                                                 &Self::onLastCutsceneFinished));
}

} // namespace Mfd
