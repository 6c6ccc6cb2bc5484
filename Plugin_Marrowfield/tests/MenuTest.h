#pragma once

#include "GameTest.h"
#include "screens/MenuGUIGameState.h"

#include "Loom/ClockManager.h"
#include "Loom/GameStateManager.h"

/// A test that finds its way through the menus as a player does.
class MenuTest : public GameTest {
protected:
    /// Outlasts a change of sheets, and the second in which a new menu takes no input.
    void settle() { step(1.2f); }

    void openStartMenu() {
        startAtMenu();
        settle();
    }

    /// Waits until the menu may open again, and presses Escape.
    void openInGameMenu() {
        step(2);
        escape();
    }

    void choose(const Loom::ObjectName& button) {
        clickOn(button);
        settle();
    }

    void escape() {
        key(Loom::KeyCode::Escape);
        settle();
    }

    /// A run of the program in which the bell is found and the game saved.
    void leaveAutosave() {
        startInPlay();
        level().destroy("bell");
        openInGameMenu();
        stop();
    }

    static Mfd::MenuSheetBase* controller() {
        const auto& states = Loom::GameStateManager::getInstance();
        return states.find<Mfd::MenuGUIGameState>("MfdMenu")->getSheetController();
    }

    /// From the bottom to the top, with blanks between.
    static std::string stateStack() {
        std::string names;
        for (const Loom::GameState* state : Loom::GameStateManager::getInstance().getStack())
            names += (names.empty() ? "" : " ") + state->getNameAsString();
        return names;
    }

    static bool isGameClockRunning() { return Loom::ClockManager::getInstance().getGameClock().isRunning(); }

    static constexpr const char* kPlaying = "HiddenObjectGameState";
    static constexpr const char* kInMenu = "HiddenObjectGameState MfdMenu";
};
