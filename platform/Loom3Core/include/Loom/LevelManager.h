#pragma once

#include "Loom/Level.h"
#include "Loom/Singleton.h"

#include <functional>

namespace Loom {

/// The arguments of both main-level events. Either level may be null, and they may be the same.
class LevelChangeEventArgs : public EventArgs {
public:
    LevelChangeEventArgs(Object* sender, Level* oldLevel, Level* newLevel)
        : EventArgs(sender), mOldLevel(oldLevel), mNewLevel(newLevel) {}

    Level* getOldLevel() const { return mOldLevel; }
    Level* getNewLevel() const { return mNewLevel; }

private:
    Level* mOldLevel;
    Level* mNewLevel;
};

/// Owns the levels, whose type name is "Level". One of them is the main level, which is being played.
/// Creating a level has the application module set up its resources.
class LevelManager : public Object, public ObjectManager<Level, LevelDesc>, public Singleton<LevelManager> {
public:
    /// The loading screen. Each load of the main level calls these once, in this order.
    class LevelLoadingProgressPresenter : public Trackable {
    public:
        virtual ~LevelLoadingProgressPresenter() = default;

        virtual void selectLoadingImage(const ObjectName& levelName) = 0;
        virtual void onLoadingStarted() = 0;
        virtual void onLoadingFinished() = 0;
    };

    /// The old level is still loaded.
    static const ObjectName EventMainLevelAboutToChange;
    /// The new level is loaded, and the loading screen still up.
    static const ObjectName EventMainLevelChanged;

    LevelManager();
    ~LevelManager() override;

    Level* getMainLevel() const { return mMainLevel; }
    ObjectName getMainLevelName() const;
    /// The first that was created: where a new game begins.
    Level* getFirstLevel() const { return mFirstLevel; }

    /// Returns when the level is loaded; nothing happens if it is the main level already. Throws during
    /// another change.
    void setMainLevel(Level* level);
    /// Throws UnknownObjectException.
    void setMainLevelName(const ObjectName& name);
    bool isChangingLevel() const { return mChanging; }

    /// The state of every level that has one.
    std::vector<Ptr<LevelDesc>> captureLevels() const;
    /// Changes to the level, even if it is the main level already, with all levels in the given states.
    /// Those without one start afresh.
    void restoreLevels(Level& mainLevel, const std::vector<Ptr<LevelDesc>>& states);

    /// Not owned.
    void setLevelLoadingProgressPresenter(LevelLoadingProgressPresenter* presenter) {
        mPresenter = presenter;
    }

    /// In the main level, else in any other.
    GameObject* getGameObjectByName(const ObjectName& name) const;

private:
    friend class Level;

    eNameCollisionAction onCollision(LevelDesc&, Level*) override {
        return eNameCollisionAction::ReturnExisting;
    }
    void onObjectCreated(Level* level) override;

    void changeMainLevel(Level* level, Level::Arrival arrival, const std::function<void()>& whileUnloaded);
    void runBehindLoadingScreen(const Level* level, const std::function<void()>& work);
    void update(float gameSeconds);

    WeakRef<Level> mMainLevel;
    WeakRef<Level> mFirstLevel;
    WeakRef<LevelLoadingProgressPresenter> mPresenter;
    Task mUpdater{"LevelManager"};
    bool mChanging = false;
};

} // namespace Loom
