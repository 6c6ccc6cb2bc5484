#include "Player.h"
#include "XServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>

// What the machine around the game may do to it.

namespace {

using testing::HasSubstr;

TEST(MachineTest, ALostDisplayEndsTheRunWithOneLineAndTheLogWritten) {
    XServer server;
    const TempFolder user;
    GameProcess game("display-lost", user.path(), {}, {"DISPLAY=" + server.getName()});
    game.waitForLog("The menu takes input");
    server.stop();

    EXPECT_EQ(game.waitForEnd(), 1);
    const std::string output = game.readOutput();
    EXPECT_THAT(output, HasSubstr("the connection to the display " + server.getName() + " is lost"));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    game.waitForLog("The game ends: the connection to the display");
}

TEST(MachineTest, WithoutASoundDeviceOnlyTheLogSaysSo) {
    const TempFolder user;
    // An ALSA that knows of no device, and no other way out for OpenAL
    const std::string noDevices = user.write("alsa.conf", "").string();
    Player player("no-sound-device", user.path(), {},
                  {"ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=" + noDevices});
    player.waitForLog("There is no sound device; the game runs silent.");
    player.waitForStartMenu();
    player.exitFromStartMenu(); // fails on any output
}

// Without a window manager, as this X server has none, nothing grants full screen.
TEST(MachineTest, FullScreenFillsTheScreenWithoutAWindowManagerAndCanBeTurnedOff) {
    const TempFolder user;
    user.write("settings-user.ini", "fullscreen = true\nwindow_size = 800x600\n");
    Player player("full-screen", user.path());
    player.waitForLog("Window size is 1280x960");
    player.waitForStartMenu();
    player.playInAWindow();
    player.exitFromStartMenu();
    EXPECT_THAT(user.read("settings-user.ini"), HasSubstr("fullscreen = false"));
}

} // namespace
