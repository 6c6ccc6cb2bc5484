#pragma once

#include "GameProcess.h"

/// Someone who knows the menus and the way through the sample, at a screen of 1280 x 960. Each step ends when
/// both the log and the screen show that it has worked.
class Player : public GameProcess {
public:
    using GameProcess::GameProcess;

    // The menus

    void watchSplashScreens();
    void waitForStartMenu();
    /// From the start menu and back: sets the master volume to about half, and saves that.
    void turnVolumeDown();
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
    void useItem(int slot, Point target);
};
