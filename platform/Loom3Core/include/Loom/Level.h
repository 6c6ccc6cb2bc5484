#pragma once

#include "Loom/GameObjectManager.h"
#include "Loom/LevelDesc.h"

namespace Loom {

struct SceneSetting;

enum class LevelState : unsigned {
    Unloaded = 0,
    Loading = 1,
    /// Its objects exist, and its entry script has yet to run.
    Ready = 4,
    Running = 5,
};

/// A scene: game objects read from its files, a script, and a resource group of its name.
class Level : public Object, public GameObjectManager {
public:
    /// After the level's name: its script, and the same compiled by luac for the release layout.
    static constexpr const char* kScriptSuffix = ".lua";
    static constexpr const char* kCompiledScriptSuffix = ".script.bin";

    static Property& WorldGeometryVisibilityFlags;

    explicit Level(const LevelDesc& desc);
    ~Level() override;

    ObjectName getTypeName() const override { return "Level"; }
    PropertyList getPropertyList() const override;
    const std::string& getLevelName() const { return getNameAsString(); }

    /// Runs the level's script and makes the objects: from the saved description if there is one, else
    /// from the files. The main level does so behind the loading screen.
    void load();
    /// Keeps the state as the saved description, destroys the objects that the level owns, and releases
    /// its textures.
    void unload();

    LevelState getLevelState() const { return mState; }
    bool isLoaded() const { return mState >= LevelState::Ready; }

    /// False for a level that is made in code, which has neither descriptions nor a script.
    bool isLoadingFromFile() const { return mLoadingFromFile; }
    void setLoadingFromFile(bool fromFile) { mLoadingFromFile = fromFile; }

    /// What the next load starts from; null for the level's files.
    const Ptr<LevelDesc>& getSaveGameLevelDesc() const { return mSavedDesc; }
    void setSaveGameLevelDesc(Ptr<LevelDesc> desc) { mSavedDesc = std::move(desc); }
    /// As the level is now or, when it is not loaded, as it was left. Null if it never was loaded.
    Ptr<LevelDesc> captureState() const;

    /// The call is part of the level's state: it is saved, and waits while another level is played.
    void addDelayedCall(DelayedCall call) { mDelayedCalls.push_back(std::move(call)); }

    // Values of a 3D scene, which the engine only keeps

    const Ogre::Vector3& getDefaultPlayerSpawnPosition() const { return Ogre::Vector3::ZERO; }
    const Ogre::Quaternion& getDefaultPlayerSpawnRotation() const { return Ogre::Quaternion::IDENTITY; }

    GameObject* getActiveCamera() const { return mActiveCamera; }
    void setActiveCamera(GameObject* camera) { mActiveCamera = camera; }

    SceneSetting* getCurrentSceneSetting() const { return mSceneSetting.get(); }
    void setCurrentSceneSetting(Ptr<SceneSetting> setting) { mSceneSetting = std::move(setting); }

    unsigned getWorldGeometryVisibilityFlags() const { return mWorldGeometryFlags; }
    void setWorldGeometryVisibilityFlags(unsigned flags) { mWorldGeometryFlags = flags; }

    static bool getDisplayLoadingImage() { return sDisplayLoadingImage; }
    static void setDisplayLoadingImage(bool display) { sDisplayLoadingImage = display; }

private:
    friend class LevelManager;

    /// How the player comes to a level that was entered before.
    enum class Arrival { Return, LoadedGame };

    void loadContents(Arrival arrival);
    Ptr<LevelDesc> readFiles() const;
    void runScriptFile() const;
    void createObjects(const LevelDesc& desc);
    void releaseTextures() const;

    void enter();
    void updateDelayedCalls(float seconds);

    static inline bool sDisplayLoadingImage = true;

    LevelState mState = LevelState::Unloaded;
    Arrival mArrival = Arrival::Return;
    bool mLoadingFromFile = true;
    bool mEntered = false;
    Ptr<LevelDesc> mSavedDesc;
    std::vector<DelayedCall> mDelayedCalls;
    WeakRef<GameObject> mActiveCamera;
    Ptr<SceneSetting> mSceneSetting;
    unsigned mWorldGeometryFlags = 1;
};

} // namespace Loom
