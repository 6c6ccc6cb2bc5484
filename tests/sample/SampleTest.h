#pragma once

#include "app/MfdApplicationModule.h"
#include "support/EngineTest.h"

#include "Wicker/ShapeManager.h"

#include <functional>

/// Plays the sample without a display, by mouse and keys alone. It looks at the game to choose each move, so
/// it can go on from wherever a test has left it. Whatever cannot be done throws.
///
/// It knows no scene: the list, the inventory and the level's objects say what to try, so a scene that is
/// added to the game is played like the others.
class SampleTest : public EngineTest {
protected:
    using Names = std::vector<std::string>;

    /// More than any story of the game needs; a player who goes round in circles is stopped there.
    static constexpr int kMostMoves = 300;

    SampleTest();
    /// Also fails the test for a missing string, and for a picture that is not there.
    void TearDown() override;
    /// The lines of the log that name a picture that is not there, since the last call.
    std::string takeMissingPictures();

    // What there is to see

    static Mfd::MfdApplicationModule& game() { return Mfd::MfdApplicationModule::getInstance(); }
    static Wicker::GUI::ShapeManager& shapes() { return Wicker::GUI::ShapeManager::getInstance(); }
    static std::string topState();
    static bool isPlaying() { return topState() == "HiddenObjectGameState"; }
    static std::string stage();
    static Names items();
    /// The objects that the mouse can reach.
    Names objectsInReach();
    /// The kind of the first line of the list, and its objects. Empty when the list is.
    static Names firstTask();
    /// An object of the level that something can be used on.
    static bool takesUses(const std::string& object);
    static bool isDraggable(const std::string& object);
    /// The stages in the order in which they began.
    static Names stagesBegun();
    /// The stage, the list, the inventory, the sounds and every object that is shown, with its place, as a
    /// save keeps them: it takes the animations of the level's objects to their ends first.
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
    /// Does what the top line of the list asks, by the first of these that ticks something off: a click on
    /// its object, each item on it, the object dragged onto each thing that takes uses; for a line in words,
    /// the items on each other and on the things in reach. The moves that fail are settled; the last is not.
    void makeMove();
    void playUntilStage(const std::string& name);
    /// Moves and settles until the start menu is back. `afterMove` is called before the settling.
    void playToTheEnd(const std::function<void()>& afterMove = {});

private:
    void waitForMenu();
    void chooseInMenu(const std::string& button, const std::string& nextSheet);
    /// A dial of the minigame that is turned wrong; false when there is none.
    bool turnAWrongDial();
    /// True when the move ticked something off, took or spent an item, or began a stage.
    bool tries(const std::function<void()>& move);

    bool mHasRun = false;
    std::size_t mLinesSearchedForPictures = 0;
};
