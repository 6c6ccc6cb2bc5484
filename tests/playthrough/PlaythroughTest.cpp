/*
 * Plays the sample from start to finish in two runs that share one user folder, so the second run
 * continues from what the first one saved. The first run also hands over the picture of its last
 * scene, against which the continued game is checked.
 */
#include "Player.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

/// Returns the screen that the player left.
Picture playFirstScene(const TempFolder& userFolder) {
    Player player("first-run", userFolder.path());
    player.watchSplashScreens();
    player.waitForStartMenu();
    player.turnVolumeDown();
    player.startNewGame();
    player.hearIntroduction();
    // Taken before the menu opens over the scene, since continueGame compares the scene, the list
    // and the inventory with it.
    Picture screen = player.searchGarden();
    player.quitToStartMenu();
    player.exitFromStartMenu();
    return screen;
}

void playToTheEnd(const TempFolder& userFolder, const Picture& screenBefore) {
    Player player("second-run", userFolder.path());
    player.watchSplashScreens();
    player.waitForStartMenu();
    player.continueGame(screenBefore);
    player.unlockDoor();
    player.searchRoom();
    player.lightLantern();
    player.followPath();
    player.meetTobias();
    player.searchRoadside();
    player.repairCar();
    player.turnDials();
    player.watchEnding();
    player.waitForStartMenu();
    player.exitFromStartMenu();
}

TEST(PlaythroughTest, TheSampleIsPlayedFromSplashScreenToCreditsInTwoRuns) {
    const TempFolder userFolder;
    const Picture screen = playFirstScene(userFolder);
    // Accepts values from 0.4 up to just below 0.6, as the volume is set to about half.
    EXPECT_THAT(userFolder.read("settings-user.ini"), testing::ContainsRegex("volume[a-z_]* = 0\\.[45]"));
    playToTheEnd(userFolder, screen);
}

} // namespace
