#pragma once

#include "support/EngineTest.h"

#include "Loom/ApplicationModule.h"
#include "Loom/LevelManager.h"
#include "Loom/ScriptInterpreter.h"

#include <gmock/gmock.h>

/// A game of two levels, "wood" and "hut", whose files the test writes. Play begins with start().
class WorldTest : public EngineTest {
protected:
    using Names = std::vector<std::string>;

    /// Notes the loading screen's calls and the level events in `calls`.
    class Game : public Loom::ApplicationModule, public Loom::LevelManager::LevelLoadingProgressPresenter {
    public:
        explicit Game(const TempFolder& levelFolders);

        bool onSetupLevelResources(const std::string& levelName) override;
        void selectLoadingImage(const Loom::ObjectName& levelName) override;
        void onLoadingStarted() override;
        void onLoadingFinished() override;

        Names takeCalls() { return std::exchange(calls, {}); }

        Names calls;

    private:
        const TempFolder& mLevelFolders;
    };

    WorldTest();
    void TearDown() override;

    /// Starts the engine, or starts it again, with "wood" as the main level. No frame has run.
    void start();

    /// Before start(): the <GameObject> elements of a level, and its script.
    void writeObjects(const std::string& level, const std::string& objects);
    void writeScript(const std::string& level, const std::string& script);

    static Loom::LevelManager& levels() { return Loom::LevelManager::getInstance(); }
    static Loom::Level& level(const char* name) { return *levels().getByName(name); }
    static Loom::GameObject* object(const char* name) { return levels().getGameObjectByName(name); }
    static Names namesOf(const std::vector<Loom::GameObject*>& objects);

    Loom::ScriptInterpreter& scripts() const { return *app().getScriptInterpreter(); }
    bool run(const std::string& lua) const { return scripts().executeString(lua); }
    /// What Lua's tostring makes of an expression.
    std::string evaluate(const std::string& expression) const;

    TempFolder levelFolders;
    std::unique_ptr<Game> game;
};
