#include "GameProcess.h"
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

} // namespace
