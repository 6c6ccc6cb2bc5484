#pragma once

#include "app/LevelSounds.h"
#include "app/MinigameSkip.h"
#include "app/SaveGameInfo.h"
#include "screens/Credits.h"
#include "screens/HiddenObjectList.h"
#include "screens/LevelLoadingPresenter.h"
#include "screens/MultiChoicePresenter.h"

#include "Loom/ApplicationModule.h"
#include "Loom/Singleton.h"

#include <memory>
#include <vector>

namespace Loom {
class Level;
}

namespace Mfd {

class GameStateRegistry;
class GUIMessageBox;
class InGameGUI;
class Inventory;

/// The game as the engine and the scripts see it. It owns the screens and the state of the running game.
class MfdApplicationModule : public Loom::ApplicationModule, public Loom::Singleton<MfdApplicationModule> {
public:
    /// Uses nothing of the GUI but its event names, as that need not be initialised yet.
    explicit MfdApplicationModule(const Loom::ObjectDesc& desc);
    ~MfdApplicationModule() override;

    /// The cast that scripts need. Null for a module of another class.
    static MfdApplicationModule* toSelfType(Loom::ApplicationModule* module) {
        return dynamic_cast<MfdApplicationModule*>(module);
    }

    // Start-up and the run

    bool initSettings() override;
    void onVideoModeListCreated(const std::vector<std::string>& modes) override;
    bool onValidateWindowSize(const Loom::Rect2D& size) override;
    bool onSetupResources(const std::string& configFileName) override;
    bool onSetupLevelResources(const std::string& levelName) override;
    bool initPostRenderWindow() override;

    void preRun() override;
    void postRun() override;

    std::string getRenderWindowTitle() const override { return "Marrow Field"; }

    // Settings

    Loom::PropertyList getPropertyList() const override;

    /// "None", or no name, starts in the middle of play; "NoSplash" at the start menu; any other name with
    /// the splash screens.
    void setGameMode(const Loom::ObjectName& mode) { mGameMode = mode; }
    const Loom::ObjectName& getGameMode() const { return mGameMode; }

    /// "last" stands for the level of the newest saved game.
    void setStartingLevel(const Loom::ObjectName& level) { mStartingLevel = level; }
    const Loom::ObjectName& getStartingLevel() const { return mStartingLevel; }

    void setSubtitlesEnabled(bool enabled);
    bool getSubtitlesEnabled() const;

    /// Each profile has saved games of its own.
    void setActiveUserProfile(int profile) { mActiveUserProfile = profile; }
    int getActiveUserProfile() const { return mActiveUserProfile; }

    // The running game

    /// Always false; the game is in progress all the same.
    bool startNewGame() override;
    bool isGameInProgress() const { return mGameInProgress; }
    /// Abandons the game and shows the start menu.
    void quitToMainMenu();
    /// Forgets what has happened in the levels, the quests, the sounds chosen, the lists and the inventory.
    void clearSaveGameInfo();

    /// In seconds.
    unsigned getPlayTime() const { return mPlayTime; }
    void setPlayTime(unsigned seconds) { mPlayTime = seconds; }

    Loom::GameObject* getPlayer() const override { return mPlayer.get(); }

    // The menu and the credits

    /// Saves "autosave" and pauses the game. True when the menu came up; it does not within about two
    /// seconds of the last time, nor over a message box, a cutscene, a conversation or the loading screen.
    bool openInGameMenu();
    /// The game clock stands still until the roll ends or Escape is pressed. What follows is up to the
    /// script.
    void showCredits();

    // The message box, conversations and movies

    /// 400 x 200 pixels, in the upper middle of the screen.
    void showMessageBox(const Loom::ObjectName& textID);
    /// Position and size are (relative x, pixel x, relative y, pixel y). An open box only takes the new
    /// values.
    void showMessageBox(const Loom::ObjectName& textID, const Ogre::Vector4& position,
                        const Ogre::Vector4& size);
    void hideMessageBox();

    /// Covers the scene with the opening picture, until the end of the next conversation.
    void showInitialBackgroundImage();

    /// Over the whole screen, whatever the position and size, until stopMovie. A weak video adapter plays
    /// "x_low.ogg" for "x.ogg". Throws when the file cannot be played.
    void playMovie(const std::string& name, const Ogre::Vector4& position, const Ogre::Vector4& size);
    void stopMovie(const std::string& name);

    // Saved games, of the active profile. Saving and loading are refused while the menu is up.

    bool saveGame(const std::string& name) override;
    bool loadGame(const std::string& name) override;
    bool hasSaveGame(const std::string& name) const;
    /// Of all profiles, newest first.
    std::vector<SaveGameInfo> getSaveGameInfoList() const;
    Loom::Ptr<Loom::SaveGameDesc> createSaveGameDesc() override;

    // Music and ambience

    LevelSounds& getLevelSounds() { return mSounds; }
    void updateMusic() { mSounds.updateMusic(); }
    void updateAmbient() { mSounds.updateAmbient(); }

    void setMusicForLevel(const Loom::ObjectName& level, const Loom::ObjectName& music, bool loop = false);
    void setAmbientForLevel(const Loom::ObjectName& level, const Loom::ObjectName& sound, bool loop = false);
    void setCurrentMusic(const Loom::ObjectName& music, bool loop = false);
    void setCurrentAmbient(const Loom::ObjectName& sound, bool loop = false);
    void stopCurrentMusic() { setCurrentMusic(LevelSound::kStop); }
    void stopCurrentAmbient() { setCurrentAmbient(LevelSound::kStop); }

    // Hidden-object lists

    /// The main level's, made on first use; null without a main level.
    HiddenObjectList* getCurrentHiddenObjectList();
    void clearCurrentHiddenObjectList();
    void storeCurrentHiddenObjectList(const Loom::ObjectName& name);
    void restoreHiddenObjectList(const Loom::ObjectName& name);
    const HiddenObjectListMap& getHiddenObjectLists() const { return mHiddenObjectLists; }
    /// The lists that were there are destroyed.
    void setHiddenObjectLists(const HiddenObjectListMap& lists);

    // The HUD

    /// Null until the end of start-up.
    InGameGUI* getInGameGUI() const { return mHud.get(); }
    void setInGameGUIVisible(bool visible);

    /// A forced hint is given also while hints are off, and is free.
    void showHint(bool force = false);
    void addHint();
    void removeHint();
    void setHintCount(int count);
    int getHintCount() const;
    void setHintsEnabled(bool enabled);
    bool getHintsEnabled() const;

    /// Stars at the object that the player last acted on.
    void playPickupEffect();
    void playPickupEffect(const Loom::ObjectName& objectName, bool atCursor = false);
    /// Puts a held item back into its slot, and drops an object that is being dragged.
    void stopDragging();

    // Skipping a minigame

    void setMinigameSkipActive(bool active) { mMinigameSkip.setActive(active); }
    bool getMinigameSkipActive() const { return mMinigameSkip.isActive(); }
    void setMinigameSkipTime(float seconds) { mMinigameSkip.setTime(seconds); }
    float getMinigameSkipTime() const { return mMinigameSkip.getTime(); }
    void setCurrentMinigameSkipTime(float seconds) { mMinigameSkip.setElapsedTime(seconds); }
    float getCurrentMinigameSkipTime() const { return mMinigameSkip.getElapsedTime(); }
    void setMinigameSkipCutsceneName(const Loom::ObjectName& name) { mMinigameSkip.setCutsceneName(name); }
    const Loom::ObjectName& getMinigameSkipCutsceneName() const { return mMinigameSkip.getCutsceneName(); }
    void setMinigameSkipButtonShown(bool shown) { mMinigameSkip.setButtonShown(shown); }
    bool isMinigameSkipButtonShown() const { return mMinigameSkip.isButtonShown(); }

    // Cursors

    void setSecondCursorVisible(bool visible);
    bool getSecondCursorVisible() const;
    /// From the mouse, in pixels of the design resolution.
    void setSecondCursorOffset(const Ogre::Vector2& offset);
    const Ogre::Vector2& getSecondCursorOffset() const { return mSecondCursorOffset; }

    /// In pixels from the window's top left corner.
    void setCursorPosition(const Ogre::Vector2& position);
    void placeObjectUnderCursor(const Loom::ObjectName& objectName);

    // For developers

    /// Writes "all_descNames.csv" and "missing_descNames.csv" into the game folder.
    void createDescNameCSVs();

private:
    static constexpr int kMenuReopenSeconds = 2;

    // The stages of start-up
    void configureEngine();
    void createWorld();
    void enterWorld();
    void beginPlay();
    void createInterface();

    // Their steps, in order
    void checkVideoAdapter();
    void setUpChoicePresenter();
    void chooseStartingLevel();
    void listenToLevelChanges();
    void createPlayer();
    void createGameStates();
    void enterStartingLevel();
    void listenToEscape();
    void setupGameCamera();
    void pushPlayState();
    void listenToStopWatches();
    void openStartMenuOrPlay();
    void createConversationCameras();
    void createInventoryAndHud();
    void listenToLastCutscene();

    bool startsAtMenu() const;
    bool showsSplashScreens() const;

    void setPlayer(std::unique_ptr<Loom::GameObject> player);
    void takePlayerAndCameraOut(Loom::Level* from);
    void bringPlayerAndCameraIn(Loom::Level* to);
    void installCurrentHiddenObjectList();
    void applySecondCursorOffset();
    void resetGameProgress();
    static void hideOpeningScene();
    std::string getProfileSaveName(const std::string& name) const;

    bool onWindowSizeChanged(const Loom::EventArgs&);
    bool onMainLevelAboutToChange(const Loom::EventArgs& args);
    bool onMainLevelChanged(const Loom::EventArgs& args);
    bool onKeyPressed(const Loom::EventArgs& args);
    bool onCreditsEnded(const Loom::EventArgs&);
    bool onStopWatchSecond(const Loom::EventArgs&);
    bool onStopWatchTenth(const Loom::EventArgs&);
    bool onLastCutsceneFinished(const Loom::EventArgs&);

    Loom::ObjectName mGameMode = "Default";
    Loom::ObjectName mStartingLevel = "last";
    int mActiveUserProfile = 0;
    bool mUseSmallMovies = false;
    bool mWindowSizeLocked = false;

    bool mGameInProgress = false;
    unsigned mPlayTime = 0;
    int mMenuReopenCountdown = 0; // seconds
    Ogre::Vector2 mSecondCursorOffset{0, 0};

    // What is listed later may use what is listed earlier, up to its own end.
    std::unique_ptr<Loom::GameObject> mPlayer;
    /// Null when the starting level brought a camera of its own, which stays in that level.
    std::unique_ptr<Loom::GameObject> mGameCamera;
    std::vector<std::unique_ptr<Loom::GameObject>> mCameras;
    /// Taken out of the level being left, for the level being entered once that has made its own objects.
    struct Travellers {
        bool player = false;
        bool camera = false;
    };
    Travellers mTravellers;
    HiddenObjectListMap mHiddenObjectLists;
    LevelSounds mSounds{*this};
    MinigameSkip mMinigameSkip;
    std::unique_ptr<Inventory> mInventory;
    std::unique_ptr<InGameGUI> mHud;
    LevelLoadingPresenter mLoadingPresenter;
    MultiChoicePresenter mChoicePresenter;
    std::unique_ptr<GUIMessageBox> mMessageBox;
    Credits mCredits;
    Loom::ConnectionPtr mCreditsConnection; // null unless they are rolling
    std::unique_ptr<GameStateRegistry> mGameStates;
    std::vector<Loom::ConnectionPtr> mConnections;
};

} // namespace Mfd
