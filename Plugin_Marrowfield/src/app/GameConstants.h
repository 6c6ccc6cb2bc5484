#pragma once

// Names and numbers that several parts of the game have to agree on.

#include "Loom/Units.h"

namespace Mfd {

/// What the game's sheets are laid out for.
inline constexpr Loom::Rect2D kDesignResolution{1280, 960};

/// The language that every text of the game is written in first, and is shown in when another has none.
inline constexpr const char* kDefaultLanguage = "english";
/// The string table of everything that the game shows.
inline constexpr const char* kInterfaceStrings = "Interface";
/// The log in which the engine notes the strings that no table has.
inline constexpr const char* kMissingStringsLog = "MissingStringsLogger";
/// The resource group of the saved games.
inline constexpr const char* kSaveGroup = "Save";
/// The save that opening the in-game menu writes, and that the start menu continues from.
inline constexpr const char* kAutosave = "autosave";

/// The sheet that holds the levels' frames and the HUD.
inline constexpr const char* kGameSheet = "sheet";

/// The level behind the start menu, and its scene, which stays hidden until a game begins.
inline constexpr const char* kOpeningLevel = "forest";
inline constexpr const char* kOpeningScene = "frame_forest_main";

/// Of the message box's and the answers' subscriptions to the keys: before the menu's Escape key.
inline constexpr int kDialogInputPriority = 10;

namespace GameStateName {
inline constexpr const char* kPlay = "HiddenObjectGameState";
inline constexpr const char* kMenu = "MfdMenu";
inline constexpr const char* kMain = "Main";
inline constexpr const char* kLevelChange = "LevelChange";
inline constexpr const char* kMessageBox = "MessageBox";
inline constexpr const char* kCutscene = "Cutscene";
inline constexpr const char* kConversation = "Conversation";
} // namespace GameStateName

/// The game states' scene-setting flags. A shape is drawn while its visibility flags meet the active state's.
namespace SceneFlag {
inline constexpr unsigned kPlay = 0x01;
inline constexpr unsigned kMenu = 0x08;
inline constexpr unsigned kLevelChange = 0x40;
/// Play, and the engine's conversations and cutscenes.
inline constexpr unsigned kPlayAndStory = 0x31;
} // namespace SceneFlag

} // namespace Mfd
