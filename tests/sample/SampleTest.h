#pragma once

#include "app/MfdApplicationModule.h"
#include "support/EngineTest.h"

#include "Wicker/ShapeManager.h"

#include <functional>

/// Plays the sample without a display, by mouse and keys alone. It looks at the game to choose each move, so
/// it can go on from wherever a test has left it. Whatever cannot be done throws.
class SampleTest : public EngineTest {
protected:
    using Names = std::vector<std::string>;

    SampleTest();
    /// Also fails the test for a missing string.
    void TearDown() override;

    // What there is to see

    static Mfd::MfdApplicationModule& game() { return Mfd::MfdApplicationModule::getInstance(); }
    static Wicker::GUI::ShapeManager& shapes() { return Wicker::GUI::ShapeManager::getInstance(); }
    static std::string topState();
    static bool isPlaying() { return topState() == "HiddenObjectGameState"; }
    static std::string stage();
    static Names items();
    /// The objects that the mouse can reach.
    Names objectsInReach();
    /// The stage, the list, the inventory, the sounds and every object that is shown, with its place.
    static std::string describeGame();

    // The mouse

    /// Moves the cursor to where it is over the shape. False when there is no such place.
    bool tryToReach(const std::string& shapeName);
    void reach(const std::string& shapeName);
    void clickOn(const std::string& shapeName);
    static std::string slotOf(const std::string& item);
    /// Takes the object along until the button is released.
    void lift(const std::string& object);
    void drag(const std::string& object, const std::string& target);
    void use(const std::string& item, const std::string& target);

    // The menus

    void startProgram();
    /// These end as soon as the player is in the game.
    void startNewGame();
    void continueGame();
    /// Escape, which saves.
    void openMenu();
    void quitToStartMenu();

    // The story

    void runUntil(const std::string& what, const std::function<bool()>& condition);
    /// Sits through messages, conversations, cutscenes and pauses, until there is something to do or the game
    /// is over.
    void settle();
    /// The right thing for the top line of the list.
    void makeMove();
    void playUntilStage(const std::string& name);
    /// Moves and settles until the start menu is back. `afterMove` is called before the settling.
    void playToTheEnd(const std::function<void()>& afterMove = {});

private:
    void waitForMenu();
    void chooseInMenu(const std::string& button, const std::string& nextSheet);
    void turnAWrongDial();

    bool mHasRun = false;
};
