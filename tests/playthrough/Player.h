#pragma once

#include "GameProcess.h"
#include "Steps.h"

/// Someone who knows the menus and the way through the sample, at a screen of 1280 x 960. Each step ends when
/// both the log and the screen show that it has worked.
///
/// A stage of the story that has a file `<stage>.steps` in tests/playthrough/stages/ is played from it
/// whenever the game begins that stage, in the middle of whatever the player is waiting for. Each line is a
/// step:
///
///     scene pond_scene.png 2      waits for the scene with so many lines on its list, and nothing over it
///     click 768 624               a click at that pixel of the screen
///     use 1 600 640               the item of the first inventory slot on that pixel
///     drag 1166 690 844 664       the object at the first pixel dropped on the second
///     message ID_MSG_POND         waits for that message box, and closes it
///     line ID_POND_1              waits for that spoken line, and hurries it
///     answer 2                    waits for a conversation's answers, and clicks the second from the top
///     wait Loaded level 'car'     waits for a line of the log
///
/// `#` begins a comment. A failure names the file and the line of the step.
class Player : public GameProcess {
public:
    using GameProcess::GameProcess;

    // The menus

    void watchSplashScreens();
    void waitForStartMenu();
    /// From the start menu and back: sets the master volume to about half, and saves that.
    void turnVolumeDown();
    /// From the start menu and back: turns full screen off, and saves that.
    void playInAWindow();
    /// With no saved game. Ends when the introduction has begun.
    void startNewGame();
    /// Escape, which saves, and on to the start menu.
    void quitToStartMenu();
    /// Ends when the scene, the list and the inventory look as they did.
    void continueGame(const Picture& screenBefore);
    void exitFromStartMenu();

    // The story, in its order

    void hearIntroduction();
    /// In place of searchGarden. Returns the screen at rest.
    Picture findBell();
    /// Returns the screen at rest, with the key in the inventory.
    Picture searchGarden();
    void unlockDoor();
    void searchRoom();
    void lightLantern();
    void followPath();
    void meetTobias();
    void searchRoadside();
    void repairCar();
    void turnDials();
    /// The movie, the farewell and the credits.
    void watchEnding();

protected:
    bool whileWaiting() override;

private:
    /// Its picture is <name>.png.
    struct Thing {
        std::string name;
        Point centre;
        /// Where it is opaque.
        Point grip;
    };

    /// A scene with so many lines on its list, and nothing over it.
    Picture waitForScene(const std::string& name, const std::string& picture, int lines);
    void waitForSheet(const std::string& name);
    void find(const std::string& name, const std::vector<Thing>& things);
    void closeMessage(const std::string& id);
    void skipLine(const std::string& id);
    /// Of those that the conversation offers next, from 1.
    void chooseAnswer(int number);
    void useItem(int slot, Point target);
    void drag(Point from, Point to);
    void playSteps(const std::filesystem::path& file);
    void playStep(const Step& step, const std::string& stage);

    /// Where the log has been searched for stages that begin.
    std::size_t mStagesSearched = 0;
    bool mIsPlayingSteps = false;
};
