/*
 * Drives the engine frame by frame and checks which tasks run, in what order and on which clock.
 * Each test starts the engine, hooks counters or a string to task events, advances time and
 * compares the totals. The counters live in the test body and the handlers hold references to
 * them, so no frame may run after the body ends.
 */
#include "support/EngineTest.h"

#include "Loom/ClockManager.h"
#include "Loom/GameStateManager.h"
#include "Loom/RenderTask.h"
#include "Loom/TaskManager.h"
#include "Loom/Timer.h"

#include <OgreRenderQueueListener.h>
#include <OgreSceneManager.h>
#include <gmock/gmock.h>

namespace Loom {
namespace {

using testing::ElementsAre;

class TaskTest : public EngineTest {
protected:
    void SetUp() override { start(); }

    static TaskManager& tasks() { return TaskManager::getInstance(); }

    template <class Action>
    void onUpdateOf(const char* name, Action action, int priority = 0) {
        // A standing task is reused and a missing one is created. Either way its priority is
        // overwritten, with 0 unless the caller gives another.
        Task* task = tasks().has(name) ? tasks().getByName(name) : tasks().create(name, "Task");
        task->setPriority(priority);
        task->connect(Task::EventUpdated, createEventHandler([action](const EventArgs&) { action(); }));
    }
};

TEST_F(TaskTest, TheStandingTasksKeepTheirRatesAndOnlyTheTenthsStopWithTheGameClock) {
    int refreshes = 0;
    int seconds = 0;
    int tenths = 0;
    onUpdateOf("GenericUpdater_24fps", [&] { ++refreshes; });
    onUpdateOf("QuestStopWatch_1s", [&] { ++seconds; });
    onUpdateOf("QuestStopWatch_100ms", [&] { ++tenths; });

    // Five seconds pass in all: 24 * 5 = 120 refreshes and 5 seconds. The game clock runs for the
    // first two only, which gives 20 tenths. The single frame of 0.25 s has to make up several
    // updates at once, since the tenths stop right after it.
    step(1.75f);
    frame(0.25f);
    app().getClockManager().getGameClock().setRunning(false);
    step(3);

    EXPECT_THAT((std::array{refreshes, seconds, tenths}), ElementsAre(120, 5, 20));
    EXPECT_NEAR(tasks().getFPS(), 1 / kFrameTime, 0.1f);
}

TEST_F(TaskTest, TasksRunByPriorityAndMayDestroyThemselvesAndEachOther) {
    std::string order;
    onUpdateOf(
        "c", [&] { order += 'c'; }, 3);
    onUpdateOf(
        "d", [&] { order += 'd'; }, 4);
    onUpdateOf(
        "a", [&] { order += 'a'; }, -1);
    // The first frame gives "abd", as b removes c before its turn and then itself while its own
    // handler runs. With a paused, the second frame adds only "d".
    const auto destroyTwo = [&] {
        order += 'b';
        tasks().destroy("c");
        tasks().destroy("b");
    };
    onUpdateOf("b", destroyTwo, 2);

    frame();
    tasks().getByName("a")->pause();
    frame();
    EXPECT_EQ(order, "abdd");
}

TEST_F(TaskTest, AnExceptionIsLoggedOnceAndTheFrameGoesOn) {
    int frames = 0;
    onUpdateOf("faulty", [&] {
        ++frames;
        throw Exception("no such lamp");
    });
    int drawn = 0;
    onUpdateOf(
        "later", [&] { ++drawn; }, 1);

    step(3 * kFrameTime);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(LogWatch::takeErrors("no such lamp"), 1);
}

TEST_F(TaskTest, AFrameInsideATaskAnimatesAndDrawsButDoesNotReenterIt) {
    app().getClockManager().getGameClock().setRunning(false); // animations run on real time
    int drawn = 0;
    tasks()
        .getByName("RenderTask")
        ->connect(RenderTask::EventCanRenderGUI, createEventHandler([&](const EventArgs&) { ++drawn; }));
    int entered = 0;
    onUpdateOf("loader", [&] {
        ++entered;
        GameStateManager::getInstance().fadeOut(10 * kFrameTime);
        // Five nested passes and the outer frame draw 6 times. The fade lasts ten frames, so five
        // steps of it leave the opacity at 5 / 10 = 0.5.
        for (int pass = 0; pass < 5; ++pass)
            tasks().updateTasksOnce();
    });

    frame();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(drawn, 6);
    EXPECT_NEAR(GameStateManager::getInstance().getFadeOpacity(), 0.5f, 1e-4f);
}

TEST_F(TaskTest, SimpleRenderingCallsTheQueueListenerAndNotTheEvent) {
    struct : Ogre::RenderQueueListener {
        void renderQueueStarted(Ogre::uint8 queue, const Ogre::String&, bool&) override {
            calls += queue == 100;
        }
        int calls = 0;
    } listener;
    app().getSceneManager()->addRenderQueueListener(&listener);
    int events = 0;
    tasks()
        .getByName("RenderTask")
        ->connect(RenderTask::EventCanRenderGUI, createEventHandler([&](const EventArgs&) { ++events; }));

    RenderTask::setSimpleRenderingEnabled(true);
    frame();
    // The scene manager keeps a bare pointer to this local, so it must let go before the body
    // ends.
    app().getSceneManager()->removeRenderQueueListener(&listener);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(events, 0);
}

TEST_F(TaskTest, RealFramesComeAtMostSixtyASecondUntilAQuitMakesWaitingLoopsRace) {
    Timer::getInstance().setFixedStep(std::nullopt);
    const auto begin = std::chrono::steady_clock::now();
    // Twelve frames at sixty a second take 12 / 60 s = 200 ms, the least that is accepted below.
    for (int pass = 0; pass < 12; ++pass)
        tasks().updateTasksOnce();
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(200));

    app().quit();
    tasks().updateTasksOnce();
    EXPECT_GE(Timer::getInstance().getFrameTime(), 1);
}

} // namespace
} // namespace Loom
