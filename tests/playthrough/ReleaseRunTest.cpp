/*
 * Begins a game, leaves it and continues it in a second run, with a copy of the release layout as
 * the game folder. Both runs are given the same two temporary folders, so the second finds what
 * the first saved.
 */
#include "Player.h"
#include "support/GameLayout.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

/// The game folder holds no loose file, so whatever is shown has come out of the packed ones.
class ReleaseRunTest : public testing::Test {
protected:
    ReleaseRunTest() { copyBuiltGame(GameLayout::Release, mGameFolder.path()); }

    Player start(const std::string& name) const {
        return Player(name, mUserFolder.path(),
                      {"--game-dir", mGameFolder.path(), "--set", "load_from_binary_files=true"});
    }

private:
    // Members of the fixture, so that both folders outlive the players, which are locals of the
    // test's body.
    TempFolder mGameFolder;
    TempFolder mUserFolder;
};

TEST_F(ReleaseRunTest, AGameIsBegunLeftAndContinued) {
    Player first = start("release-first-run");
    first.watchSplashScreens();
    first.waitForStartMenu();
    first.startNewGame();
    first.hearIntroduction();
    const Picture screen = first.findBell();
    first.quitToStartMenu();
    first.exitFromStartMenu();

    Player second = start("release-second-run");
    second.waitForStartMenu();
    second.continueGame(screen);
    second.quitToStartMenu();
    second.exitFromStartMenu();
}

} // namespace
