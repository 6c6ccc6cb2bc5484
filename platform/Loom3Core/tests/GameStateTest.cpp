/*
 * Checks the stack of game states: which state is active after pushes and pops, in what order
 * callbacks run, and how cursor, input and screen fades follow. Three TracedState objects write
 * into one shared string, so a whole run of callbacks can be compared as text. A deed stored under
 * a sign runs inside that callback, which lets a test push, pop or run frames in the middle of a
 * transition. takeTrace() empties the string, so the next check starts afresh.
 */
#include "support/EngineTest.h"

#include "Loom/ClockManager.h"
#include "Loom/Cursor.h"
#include "Loom/GameStateManager.h"
#include "Loom/TaskManager.h"

#include <gmock/gmock.h>

namespace Loom {
namespace {

using testing::ElementsAre;

/// Writes "+name", "-name" and "~name" for its activation, deactivation and update, then does its next deed.
struct TracedState : GameState {
    TracedState(const char* name, std::string& out) : GameState(TaskDesc(name)), trace(out) {}

    void onActivate() override {
        // The note, and with it the deed, comes before the base class does its part, so a push
        // made by a deed happens while this activation is still unfinished.
        note("+");
        GameState::onActivate();
    }
    void onDeactivate(GameState* next) override {
        note("-");
        GameState::onDeactivate(next);
    }
    void onUpdate(float) override { note("~"); }

    void note(const std::string& sign) {
        trace += sign + getNameAsString();
        // extract() takes the deed out of the map before it is called. It therefore runs once, and
        // a nested callback with the same sign cannot start it again.
        if (const auto deed = deeds.extract(sign))
            deed.mapped()();
    }

    std::string& trace;
    std::map<std::string, std::function<void()>> deeds;
};

class GameStateTest : public EngineTest {
protected:
    void SetUp() override {
        start();
        for (const char* name : {"a", "b", "c"})
            states().add(name, new TracedState(name, mTrace));
    }

    static GameStateManager& states() { return GameStateManager::getInstance(); }
    static TracedState& state(const char* name) { return *states().find<TracedState>(name); }
    std::string takeTrace() { return std::exchange(mTrace, {}); }

private:
    std::string mTrace;
};

TEST_F(GameStateTest, TheOldStateIsDeactivatedBeforeTheNewTopWhichAloneIsUpdated) {
    // The active state must be updated even while the game clock stands still; the "~b" in the
    // trace comes from the frame below.
    app().getClockManager().getGameClock().setRunning(false);
    // Visibility follows the active state: b on top hides the cursor, and popping back to a shows
    // it again.
    state("a").setCursorVisible(true);
    states().pushGameStateName("a");
    states().pushGameStateName("b");
    EXPECT_FALSE(Cursor::getInstance().isVisible());
    frame();
    states().popGameState();
    EXPECT_TRUE(Cursor::getInstance().isVisible());
    // The same state may lie on the stack twice. The first pop gives "-a+a", the second "-a", and
    // the third finds the stack empty and leaves no trace.
    states().pushGameStateName("a");
    for (int pop = 0; pop < 3; ++pop)
        states().popGameState();

    EXPECT_EQ(takeTrace(), "+a-a+b~b-b+a-a+a-a+a-a");
    EXPECT_EQ(states().getActiveGameState(), nullptr);
    EXPECT_EQ(LogWatch::count("Pushed game state 'a'"), 2);
    EXPECT_EQ(LogWatch::count("Popped game state 'b'"), 1);
    EXPECT_THROW(states().pushGameStateName("nowhere"), UnknownObjectException);
}

TEST_F(GameStateTest, StatesMayPushAndPopFromTheirCallbacks) {
    std::vector<std::string> announced;
    states().connect(GameStateManager::EventGameStateActivated,
                     createEventHandler([&](const EventArgs& args) {
                         announced.push_back(args.as<ObjectEventArgs>().getObject()->getNameAsString());
                     }));

    // a is covered before its own activation has finished. It must end up inactive, and the
    // activated event is sent for b but not for a.
    state("a").deeds["+"] = [] { states().pushGameStateName("b"); };
    states().pushGameStateName("a");
    EXPECT_EQ(takeTrace(), "+a-a+b");
    EXPECT_FALSE(state("a").isActive());

    // Both deeds run within one frame: the update of b pops b, and its deactivation pushes c. So c
    // lands on top of a without a being activated in between.
    state("b").deeds["~"] = [] { states().popGameState(); };
    state("b").deeds["-"] = [] { states().pushGameStateName("c"); };
    frame();
    EXPECT_EQ(takeTrace(), "~b-b+c");
    EXPECT_THAT(states().getStack(), ElementsAre(&state("a"), &state("c")));
    EXPECT_THAT(announced, ElementsAre("b", "c"));

    // Destroying the active state takes it off the stack and wakes a. The trace has no "-c", so
    // the override in c is not called for it.
    states().destroy("c");
    EXPECT_EQ(takeTrace(), "+a");
}

TEST_F(GameStateTest, FramesInsideAStatesUpdateUpdateOnlyOtherStates) {
    states().pushGameStateName("a");
    // The first inner frame runs while a is still being updated, so a is not updated again. After
    // the push b is active, and the second inner frame updates it.
    state("a").deeds["~"] = [] {
        TaskManager::getInstance().updateTasksOnce();
        states().pushGameStateName("b");
        TaskManager::getInstance().updateTasksOnce();
    };
    frame();
    EXPECT_EQ(takeTrace(), "+a~a-a+b~b");
}

TEST_F(GameStateTest, TheActiveStateHandsInputToItsGUIListener) {
    struct : GameState::GUIInputListener {
        bool onInputEvent(const ObjectName& name, const EventArgs&) override {
            heard.push_back(name.toString());
            return false;
        }
        bool isConsumingInput() override { return false; }
        std::vector<std::string> heard;
    } gui;
    state("a").setGUIInputListener(&gui);

    // This key comes before a state is active, and the last one after the listener was removed, so
    // neither is heard. The click in between gives the four events, the mouse movement first.
    key(KeyCode::A);
    states().pushGameStateName("a");
    click(5, 5);
    states().removeGUIInputListener(&gui);
    key(KeyCode::A);
    EXPECT_THAT(gui.heard,
                ElementsAre("EventMouseMoved", "EventKeyPressed", "EventKeyReleased", "EventKeyClicked"));
}

TEST_F(GameStateTest, APushFadesInOnlyAScreenThatWasFadedOut) {
    // step(2) outlasts the fade, which leaves the opacity at 1. The push then starts to fade in,
    // while the second push finds a clear screen and leaves it at 0.
    states().fadeOut(1);
    step(2);
    states().pushGameStateName("a");
    EXPECT_EQ(states().getFadeOpacity(), 1);
    step(1);
    EXPECT_EQ(states().getFadeOpacity(), 0);

    states().pushGameStateName("b");
    EXPECT_EQ(states().getFadeOpacity(), 0);
}

} // namespace
} // namespace Loom
