#pragma once

#include "Loom/ApplicationOptions.h"
#include "Loom/ClockManager.h"
#include "Loom/ComponentProvider.h"
#include "Loom/ConversationManager.h"
#include "Loom/Cursor.h"
#include "Loom/CutsceneManager.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/InputSystem.h"
#include "Loom/LevelManager.h"
#include "Loom/QuestManager.h"
#include "Loom/SceneSettingManager.h"
#include "Loom/ScriptInterpreter.h"
#include "Loom/SettingsManager.h"
#include "Loom/SoundManagerOAL.h"
#include "Loom/StringMultiTable.h"
#include "Loom/TaskManager.h"
#include "Loom/Timer.h"
#include "application/LogFiles.h"
#include "application/PluginHost.h"
#include "application/UserFolderLock.h"
#include "display/Display.h"
#include "gui/OnScreenText.h"
#include "tasks/ExceptionGuard.h"

namespace Loom {

/// Everything that the Application owns. It is made from top to bottom before any plug-in is loaded, and
/// destroyed from the bottom up after they have stopped, so each member may use those above it.
struct Subsystems {
    explicit Subsystems(const ApplicationOptions& options);
    ~Subsystems();

    UserFolderLock userFolderLock;
    LogFiles logs;
    ExceptionGuard exceptionGuard;
    std::unique_ptr<Display> display;
    SettingsManager settings;
    StringMultiTable strings;
    Timer timer;
    ClockManager clocks;
    Cursor cursor;
    InputSystem input;
    TaskManager tasks;
    GameStateManager gameStates;
    SoundManagerOAL sound;
    GUIWindowManager windows;
    OnScreenText onScreenText;

    ScriptInterpreter scripts;
    ComponentProvider components;
    QuestManager quests;
    SceneSettingManager sceneSettings;
    LevelManager levels;
    ConversationManager conversations;
    CutsceneManager cutscenes;

    PluginHost plugins;

private:
    void pollInput();
    void updateGame(float seconds);
};

} // namespace Loom
