/*
 * Sets up a small game round one level: SetUp() registers a module with a player and pushes the
 * game state, and play() writes the level's files, makes it the main level and runs a frame. The
 * static string helpers build the text that play() takes. level() and gameObject() go through the
 * main level, so they need play() first, while player() works from SetUp() on.
 */
#pragma once

#include "support/GuiTest.h"

#include "Loom/ApplicationModule.h"
#include "Loom/GameStateManager.h"
#include "Loom/LevelManager.h"
#include "Loom/PlayerActionComponent.h"
#include "Loom/ScriptInterpreter.h"
#include "Wicker/HiddenObjectGameState.h"

/// A GuiTest that plays one level, with the least game round it: a module that has a player.
class SceneTest : public GuiTest {
protected:
    void SetUp() override {
        startGui();
        writeImage("red.png", 40, 20, Ogre::ColourValue::Red);
        mGame = std::make_unique<Game>();
        app().addApplicationModule(mGame.get());
        Loom::GameStateManager::getInstance().pushGameStateName(Wicker::GUI::HiddenObjectGameState::kName);
    }

    void TearDown() override {
        // The application holds a bare pointer to the module, so it has to let go before the
        // module is destroyed, and both must happen before the base class tears down the engine.
        app().removeApplicationModule(mGame->getName());
        mGame.reset();
        GuiTest::TearDown();
    }

    /// From "GameObject" elements and the level's script.
    void play(const std::string& objects, const std::string& script = "") {
        // Both file names start with "scene", the name that the level is created under below.
        writeResource("scene.objects.level.xml", "<Level>" + objects + "</Level>");
        writeResource("scene.lua", script);
        auto& levels = Loom::LevelManager::getInstance();
        levels.setMainLevel(levels.create("scene", "Level"));
        frame();
    }

    static std::string object(const std::string& name, const std::string& contents) {
        return "<GameObject name='" + name + "'>" + contents + "</GameObject>";
    }

    static std::string component(const std::string& factory, const std::string& properties = "") {
        return "<Component factory='" + factory + "'><Properties " + properties + "/></Component>";
    }

    /// The keys of a component whose frame is a square of 100 pixels at that place.
    static std::string square(float x, float y) {
        // The size is the last two pairs, so square(10, 20) reaches from (10, 20) to (110, 120).
        return " frameDesc.Position='" + Loom::toString(Loom::UVector2::pixels(x, y)) +
               "' frameDesc.Rectangle='0,0 0,0 0,100 0,100' ";
    }

    static Loom::Level& level() { return *Loom::LevelManager::getInstance().getMainLevel(); }
    static Loom::GameObject& gameObject(const Loom::ObjectName& name) {
        return *level().getByName(name, Loom::IfMissing::Throw);
    }

    Loom::GameObject& player() const { return *mGame->getPlayer(); }
    Loom::PlayerActionComponent& playerAction() const {
        return *player().getComponent<Loom::PlayerActionComponent>();
    }

private:
    class Game : public Loom::ApplicationModule {
    public:
        Game() : ApplicationModule(Loom::ObjectDesc("Scene")) {
            // The player already exists here, as member initialisers run before the constructor's
            // body. playerAction() relies on this component.
            mPlayer->addComponent(Loom::ComponentType::PlayerAction);
        }

        Loom::GameObject* getPlayer() const override { return mPlayer.get(); }

    private:
        std::unique_ptr<Loom::GameObject> mPlayer =
            std::make_unique<Loom::GameObject>(Loom::GameObjectDesc("hero"));
    };

    std::unique_ptr<Game> mGame;
};
