/*
 * Injects key, mouse and pad input and compares the events that the InputSystem sends, as text
 * from an InputRecorder. The tests cover click counting, virtual keys, key repeat and the pad, and
 * also input that arrives during nested frames or meets a handler that throws. Since take()
 * empties the recorder, tests use it to drop the events of their preparation before the part they
 * check.
 */
#include "InputRecorder.h"
#include "support/EngineTest.h"

#include "Loom/Cursor.h"
#include "Loom/TaskManager.h"

#include <gmock/gmock.h>

namespace Loom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        start();
        events.emplace();
    }

    static InputSystem& input() { return InputSystem::getInstance(); }

    // Optional because constructing a recorder already connects it, which has to wait until
    // SetUp() has called start().
    std::optional<InputRecorder> events;
};

TEST_F(InputTest, EveryReleaseClicksAndFastClicksInOnePlaceCountUp) {
    // The rows build on one another. A click counts on from the last one if it comes in time, near
    // the same place and with the same button: a pause of 0.9 is in time and 1.1 is not, and
    // moving from x 10 to 12 is near enough while 12 to 40 is not. After a quadruple click the
    // count starts again.
    input().setClickTimeOut(1000);
    const struct {
        float pause;
        float x;
        KeyCode button;
        const char* lastEvent;
    } clicks[] = {
        {0, 10, KeyCode::MouseLeft, "Clicked ee"},
        {0.9f, 12, KeyCode::MouseLeft, "DoubleClicked ee"},
        {0.9f, 12, KeyCode::MouseLeft, "TripleClicked ee"},
        {0, 12, KeyCode::MouseLeft, "QuadrupleClicked ee"},
        {0, 12, KeyCode::MouseLeft, "Clicked ee"},
        {1.1f, 12, KeyCode::MouseLeft, "Clicked ee"},
        {0, 40, KeyCode::MouseLeft, "Clicked ee"},
        {0, 40, KeyCode::MouseRight, "Clicked f0"},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(&c - clicks);
        step(c.pause);
        moveMouse(c.x, 10);
        // Drops the movement, so that index 0 is the press, 1 the release and 2 the plain click.
        // That click is sent even when a double or higher one follows it.
        events->take();
        click(c.button);

        const std::vector<std::string> seen = events->take();
        EXPECT_THAT(seen.at(1), testing::StartsWith("Released"));
        EXPECT_THAT(seen.at(2), testing::StartsWith("Clicked"));
        EXPECT_EQ(seen.back(), c.lastEvent);
    }
}

TEST_F(InputTest, KeysGiveTheVirtualKeyOfTheMappingThatFitsBest) {
    constexpr unsigned kBoth = KeyModifier::Control | KeyModifier::Shift;
    // A mapping with modifiers needs all of them, so F10 with Shift alone gives no virtual key.
    // One without modifiers is the fallback: Q with Shift gives 2, but Q with Alt has its own 7.
    // Mapping Q again replaces 1 by 2, and one virtual key may belong to several keys, as 2 does
    // to Q and W.
    input().setVirtualKey(9, KeyCode::F10, kBoth);
    input().setVirtualKey(1, KeyCode::Q);
    input().setVirtualKey(7, KeyCode::Q, KeyModifier::Alt);
    input().setVirtualKey(2, KeyCode::Q);
    input().setVirtualKey(2, KeyCode::W);

    const struct {
        KeyCode key;
        unsigned modifiers;
        const char* press;
    } cases[] = {
        {KeyCode::F10, kBoth, "Pressed 44 v9"},
        {KeyCode::F10, KeyModifier::Shift, "Pressed 44"},
        {KeyCode::Q, KeyModifier::Shift, "Pressed 10 v2"},
        {KeyCode::Q, KeyModifier::Alt, "Pressed 10 v7"},
        {KeyCode::W, 0, "Pressed 11 v2"},
        {KeyCode::Return, 0, "Pressed 1c c13"},
        {KeyCode::Backspace, 0, "Pressed e c8"},
        {KeyCode::Delete, 0, "Pressed d3 v208"},
    };
    for (const auto& c : cases) {
        key(c.key, c.modifiers);
        EXPECT_THAT(events->take(), testing::Contains(c.press));
    }

    // The reset removes the mappings made above but leaves the built-in ones, so Q loses its
    // virtual key and Left still gives 204.
    input().resetVirtualKeyMapping();
    key(KeyCode::Q);
    key(KeyCode::Left);
    EXPECT_THAT(events->take(),
                ElementsAre("Pressed 10", "Released 10", "Pressed cb v204", "Released cb v204"));
}

TEST_F(InputTest, AHeldKeyRepeatsOnlyWhatItTypesOrARepeatingVirtualKey) {
    input().setVirtualKey(8, KeyCode::Space);
    // Nothing is released in between, so the later rounds are repeats. Space repeats for the
    // character it types, without its virtual key 8, and Left repeats for its virtual key 204;
    // Escape stays silent.
    const auto pressAll = [] {
        input().injectKeyDown(KeyCode::Escape);
        input().injectKeyDown(KeyCode::Space, U' ');
        input().injectKeyDown(KeyCode::Left);
    };
    pressAll();
    events->take();

    pressAll();
    EXPECT_THAT(events->take(), IsEmpty());
    input().setRepeatEventsEnabled(true);
    pressAll();
    EXPECT_THAT(events->take(), ElementsAre("Pressed 39 c32", "Pressed cb v204"));
}

TEST_F(InputTest, ThePadGivesItsMasksAndItsConfirmKey) {
    // Both buttons give their mask in hexadecimal, but A also acts as a key, whose press and
    // release follow.
    pad(PadButton::RightShoulder);
    pad(PadButton::A);
    EXPECT_THAT(events->take(), ElementsAre("Pad 200", "Pad 1000", "Pressed f4", "Released f4"));
}

TEST_F(InputTest, DuringAnInnerFramePressesAreDroppedAndReleasesWait) {
    press(KeyCode::MouseLeft);
    events->take();
    const auto user = [this](const EventArgs&) {
        moveMouse(30, 40);
        release(KeyCode::MouseLeft);
        press(KeyCode::MouseRight);
        pad(PadButton::A);
    };
    TaskManager::getInstance()
        .create("user", "Task")
        ->connect(Task::EventUpdated, createEventHandler(user), 0, Lifetime::Sender, Shots::Single);

    // The handler runs in the first of these updates. The cursor still follows the mouse, but the
    // movement, press and pad events are lost, and the release of the left button is kept until
    // frame().
    TaskManager::getInstance().updateTasksOnce();
    TaskManager::getInstance().updateTasksOnce();
    EXPECT_THAT(events->take(), IsEmpty());
    EXPECT_EQ(Cursor::getInstance().getPosition().abs(), Ogre::Vector2(30, 40));

    frame();
    // The press of this button was dropped, so its release has nothing to end and gives no event
    // either.
    release(KeyCode::MouseRight);
    EXPECT_THAT(events->take(), ElementsAre("Released ee"));
}

TEST_F(InputTest, APressRightAfterABlockingFrameFollowsTheReleaseThatWasHeldBack) {
    press(KeyCode::MouseLeft);
    {
        // The release is held back while the suspension lives. It must be delivered before the
        // next press, which would otherwise look like the repeat of a button still held.
        const InputSystem::Suspension suspension(input());
        release(KeyCode::MouseLeft);
    }
    press(KeyCode::MouseLeft);
    EXPECT_THAT(events->take(), ElementsAre("Pressed ee", "Released ee", "Pressed ee"));
}

TEST_F(InputTest, AHandlerThatThrowsDoesNotCostTheClick) {
    // The release comes before the click in the same injection, so an exception that got out of
    // the handler would swallow the click. It is logged once instead.
    input().connect(InputSystem::EventKeyReleased,
                    createEventHandler([](const EventArgs&) { throw Exception("butterfingers"); }));
    click();
    EXPECT_EQ(events->take().back(), "Clicked ee");
    EXPECT_EQ(LogWatch::takeErrors("butterfingers"), 1);
}

} // namespace
} // namespace Loom
