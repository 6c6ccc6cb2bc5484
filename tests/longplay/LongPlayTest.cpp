/*
 * Plays the sample game in rounds and checks that the numbers of live engine objects do not change
 * from one round to the next. SetUp() brings the game from the menu into play, and each helper
 * leaves it in a known state for the next: openMenu() in the menu, sitThroughTheTalk() in play.
 * The counts are compared only between equal points of the course, after a round or after a new
 * game. A failed ASSERT in a helper ends that helper alone, and its caller goes on.
 */
#include "app/MfdApplicationModule.h"
#include "support/EngineTest.h"

#include "Loom/ConversationManager.h"
#include "Loom/GUIWindowManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/LevelManager.h"
#include "Loom/TaskManager.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/ShapeManager.h"

#include <OgreTextureManager.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

using Wicker::GUI::ShapeManager;

/// The sample game, played round and round.
class LongPlayTest : public EngineTest {
protected:
    using Counts = std::map<std::string, std::size_t>;

    void SetUp() override {
        // The options have to be set before start(), which brings the game up with them.
        options.settings["game_mode"] = "NoSplash";
        options.fixedTimeStep = kLongFrameTime;
        start({"Plugin_ZoneTreeSceneManager", "Plugin_WickerGUISystem", "Plugin_Marrowfield"});
        wait(1);
        choose("start_new_game");
        sitThroughTheTalk();
    }

    /// In each level: a save and a load, the menu, and a movie.
    void playRound() {
        // A round ends in the forest, so the next one begins with a real change of level.
        for (const char* level : {"car", "forest"}) {
            Loom::LevelManager::getInstance().setMainLevelName(level);
            sitThroughTheTalk();
            ASSERT_TRUE(game().saveGame("round"));
            ASSERT_TRUE(game().loadGame("round"));

            openMenu();
            choose("ingame_continue");
            ASSERT_EQ(topState(), "HiddenObjectGameState");

            game().playMovie("homecoming.ogg", {0, 0, 0, 0}, {1, 0, 1, 0});
            wait(0.3f);
            game().stopMovie("homecoming.ogg");
            wait(0.3f);
        }
    }

    void startOver() {
        openMenu();
        // The order is the way through the menus: each button has to be there once the one before
        // it was clicked and its wait is over.
        for (const char* button :
             {"ingame_exit", "quit_confirmation_yes", "start_new_game", "button_yes_startnewgame1"})
            choose(button);
        sitThroughTheTalk();
    }

    static Counts count() {
        std::size_t textures = 0;
        // The iterator gives no size, so the textures are counted one by one.
        for (auto all = Ogre::TextureManager::getSingleton().getResourceIterator(); all.hasMoreElements();
             all.moveNext())
            ++textures;

        // Held by name, so that a failed comparison prints which kind has grown or shrunk.
        return {
            {"shapes", ShapeManager::getInstance().getObjectCount()},
            {"textures", textures},
            {"image sets", Wicker::GUI::ImageSetManager::getInstance().getImageSetArray().size()},
            {"subscriptions", Loom::EventHandlerBase::EventHandlerMemoryPool::getBlocksInUse()},
            {"windows", Loom::GUIWindowManager::getInstance().getObjectCount()},
            {"tasks", Loom::TaskManager::getInstance().getObjectCount()},
        };
    }

private:
    static constexpr float kLongFrameTime = 0.1f;

    static Mfd::MfdApplicationModule& game() { return Mfd::MfdApplicationModule::getInstance(); }
    static std::string topState() {
        return Loom::GameStateManager::getInstance().getTopGameStateName().toString();
    }

    void wait(float seconds) {
        for (; seconds > 0; seconds -= kLongFrameTime)
            frame(kLongFrameTime);
    }

    void openMenu() {
        wait(2.5f); // it does not come up again at once
        key(Loom::KeyCode::Escape);
        wait(1.5f);
        ASSERT_EQ(topState(), "MfdMenu");
    }

    void choose(const char* button) {
        // The click goes to where the button stands on the screen, as a player's would. A name
        // that is not loaded throws here instead of giving a null shape.
        click(ShapeManager::getInstance().getByName(button, Loom::IfMissing::Throw)->getTransformedCenter());
        wait(1.5f);
    }

    /// The conversation and the message with which a level greets a newcomer. The last answer ends a talk.
    void sitThroughTheTalk() {
        auto& conversations = Loom::ConversationManager::getInstance();
        wait(0.3f);
        // At most 100 frames, or 10 seconds of game time, so that a talk that goes in circles
        // cannot hang the test.
        for (int frames = 0; frames < 100 && conversations.getActiveConversation(); ++frames) {
            Loom::ConversationBlock* block = conversations.getActiveConversation()->getCurrentBlock();
            if (block && !block->choices.empty())
                conversations.choose(&block->choices.back());
            conversations.skipLine();
            frame(kLongFrameTime);
        }
        // Looked for only after the talk, since the box may follow it; the last check then needs
        // play to be on top.
        if (topState() == "MessageBox")
            game().hideMessageBox();
        wait(1);
        ASSERT_EQ(topState(), "HiddenObjectGameState");
    }
};

/// LONG_PLAY_ROUNDS makes a soak run of it; resident memory is reported, not checked, as the allocator
/// and the sanitizers keep what they like.
int getRounds() {
    const char* rounds = std::getenv("LONG_PLAY_ROUNDS");
    // Unset, not a number, or less than 2 gives 3 rounds, as a comparison needs a second one; "50"
    // gives 50.
    return rounds && std::atoi(rounds) > 1 ? std::atoi(rounds) : 3;
}

/// In KiB.
long getResidentMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number follows the six characters of the label; atol() skips the blanks and stops at
        // the unit. "VmRSS: 20480 kB" gives 20480, reported as 20 MiB.
        if (line.starts_with("VmRSS:"))
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

TEST_F(LongPlayTest, LevelsSavesMenusMoviesAndNewGamesLeaveNothingBehind) {
    playRound();
    // The first round is the baseline because it loads what is then kept for later use. From there
    // on the counts must be equal, so a drop fails as well as a rise.
    const Counts afterFirstRound = count();
    const long memoryAfterFirstRound = getResidentMemory();
    const int rounds = getRounds();
    for (int round = 2; round <= rounds; ++round) {
        playRound();
        EXPECT_EQ(count(), afterFirstRound) << "round " << round;
    }
    std::cout << "resident memory after round 1: " << memoryAfterFirstRound / 1024 << " MiB, after round "
              << rounds << ": " << getResidentMemory() / 1024 << " MiB\n";

    startOver();
    // A new game gets a baseline of its own, as it need not hold the same objects as the end of a
    // round. Both counts are taken straight after startOver(), with a full round between them.
    const Counts afterFirstNewGame = count();
    playRound();
    startOver();
    EXPECT_EQ(count(), afterFirstNewGame);
}

} // namespace
