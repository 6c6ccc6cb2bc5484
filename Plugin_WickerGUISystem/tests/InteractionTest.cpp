/*
 * Plays small scenes of game objects that carry a frame component and an interaction component,
 * feeds them mouse and key input, and judges the outcome by the log, the cursor image and the
 * drawn quads. The scripts of a scene write one log line per action, so counting lines shows which
 * script ran and on which object. The drag tests add a fixed scene on top of this: a coin inside a
 * purse of half scale, and a well to drop it on. Objects are found by name, and each step relies
 * on the mouse position and action state that the steps before it left.
 */
#include "support/SceneTest.h"

#include "Loom/ClockManager.h"
#include "Loom/Cursor.h"
#include "Loom/InputSystem.h"
#include "Wicker/DragNDropSupport.h"
#include "Wicker/FrameComponent.h"

using namespace Wicker::GUI;
using Loom::KeyCode;

namespace {

const char* const kScript = R"(
    function take(object) log("take " .. object:getName()) end
    function look(object) log("look " .. object:getName()) end
    function use(object, held) log("use " .. held:getName() .. " on " .. object:getName()) end
    function vanish(object) object:destroy() end
)";

// The space at the end lets a test append further attributes, as the one with Ignored='true' does.
const std::string kInteraction =
    "Cursor='hand' DefaultActionScript='take' GameMessageScript='look' UseScript='use' ";

/// Swallows every event while it exists.
class Veto : public FrameComponent::EventListener {
public:
    // The listener is a single static pointer, and the destructor sets it to null instead of
    // restoring an earlier one. Two of these must therefore not overlap.
    Veto() { FrameComponent::DefaultEventListener = this; }
    ~Veto() override { FrameComponent::DefaultEventListener = nullptr; }

    std::string heard;

private:
    // The comma operator records the event first and then yields true, the answer that keeps the
    // event from going further.
    bool hear(char event) { return heard += event, true; }

    bool onEntered(Loom::GameObject*, const Loom::EventArgs&) override { return hear('>'); }
    bool onLeft(Loom::GameObject*, const Loom::EventArgs&) override { return hear('<'); }
    bool onPressed(Loom::GameObject*, const Loom::EventArgs&) override { return hear('p'); }
    bool onReleased(Loom::GameObject*, const Loom::EventArgs&) override { return hear('r'); }
    bool onClicked(Loom::GameObject*, const Loom::EventArgs&) override { return hear('1'); }
    bool onDoubleClicked(Loom::GameObject*, const Loom::EventArgs&) override { return hear('2'); }
    bool onTripleClicked(Loom::GameObject*, const Loom::EventArgs&) override { return hear('3'); }
    bool onQuadrupleClicked(Loom::GameObject*, const Loom::EventArgs&) override { return hear('4'); }
};

class InteractionTest : public SceneTest {
protected:
    static std::string thing(const std::string& name, const std::string& factory, const std::string& keys,
                             const std::string& interaction = kInteraction) {
        return object(name, component(factory, keys) + component("Interaction", interaction));
    }

    static Loom::ObjectName cursorImage() { return Loom::Cursor::getInstance().getImage(); }
};

TEST_F(InteractionTest, ClicksRunTheOwnersScriptsForEachKindOfComponent) {
    play(thing("a", "GUIFrame", square(0, 0)) + thing("b", "GUITextFrame", square(100, 0)) +
             thing("c", "GUISlideShowFrame", square(200, 0)),
         kScript);

    // The squares start at x = 0, 100 and 200 and are 100 pixels wide, so 50, 150 and 250 hit
    // their centres.
    for (float x = 50; const std::string name : {"a", "b", "c"}) {
        click(x, 50);
        click(x, 50, KeyCode::MouseRight);
        click(x, 50, KeyCode::MouseMiddle);
        // Three buttons were clicked, yet there is one line of each kind: one of the buttons must
        // run neither script.
        EXPECT_EQ(LogWatch::count("take " + name), 1);
        EXPECT_EQ(LogWatch::count("look " + name), 1);
        EXPECT_EQ(cursorImage(), "hand");
        x += 100;
    }
    moveMouse(500, 500);
    EXPECT_EQ(cursorImage(), Loom::ObjectName::DEFAULT);
}

TEST_F(InteractionTest, TheListenerComesFirstAndOnlyAFrameComponentChangesTheCursorBeforeIt) {
    play(thing("picture", "GUIFrame", square(100, 0)) + thing("text", "GUITextFrame", square(200, 0)),
         kScript);
    Veto veto;

    moveMouse(150, 50);
    EXPECT_EQ(cursorImage(), "hand");
    // Each click is reported as pressed, released and clicked. The second to fourth also bring the
    // double, triple and quadruple event, which gives pr1, pr12, pr13 and pr14 between the first
    // '>' and the closing '<>'.
    for (int i = 0; i < 4; ++i)
        click();
    moveMouse(250, 50);

    // The text has the same interaction as the picture, but its cursor is set only after the
    // listener was asked, and the listener took the event.
    EXPECT_EQ(cursorImage(), Loom::ObjectName::DEFAULT);
    EXPECT_EQ(veto.heard, ">pr1pr12pr13pr14<>");
    EXPECT_EQ(LogWatch::count("take "), 0);
}

TEST_F(InteractionTest, AClickEndsAtTheFirstReceiverThatRefusesOrTakesIt) {
    play(thing("ignored", "GUIFrame", square(0, 0), kInteraction + "Ignored='true'") +
             thing("taken", "GUIFrame", square(100, 0)) + thing("door", "GUIFrame", square(200, 0)),
         kScript);
    // A handler that returns true uses up the click, so the script of this object must not run
    // after it.
    gameObject("taken").getComponent<FrameComponent>()->connect(
        "EventMouseClickLeft", Loom::createEventHandler([](const Loom::EventArgs&) { return true; }));
    click(50, 50);
    click(150, 50);

    playerAction().setActionFlags(2);
    click(250, 50);
    playerAction().setActionFlags(1);
    // The slave object becomes the script's `held` argument. With it the click on the door runs
    // the use script in place of the default action.
    playerAction().setSlaveObject(&gameObject("taken"));
    click(250, 50);

    EXPECT_EQ(LogWatch::count("take "), 0);
    EXPECT_EQ(LogWatch::count("use taken on door"), 1);
}

// Each object dies at a different stage of the click: a by its action script, b by the click
// handler of its shape, and c by a connected C++ handler. For b and c the default action is still
// to come and must not run on the dead object.
TEST_F(InteractionTest, AnyReceiverMayDestroyTheObjectClicked) {
    play(thing("a", "GUIFrame", square(0, 0), "Cursor='hand' DefaultActionScript='vanish'") +
             thing("b", "GUIFrame", square(100, 0) + "KeyClickedHandler='vanish'") +
             thing("c", "GUITextFrame", square(200, 0)),
         kScript);
    FrameComponentBase::findAll(gameObject("c"))
        .front()
        ->connect("EventMouseClickLeft",
                  Loom::createEventHandler([](const Loom::EventArgs&) { level().destroy("c"); }));

    for (const float x : {50.0f, 150.0f, 250.0f}) {
        click(x, 50);
        // The mouse stays where it is, so the cursor has to fall back because the object is gone
        // and not because the pointer left it.
        frame();
        EXPECT_EQ(cursorImage(), Loom::ObjectName::DEFAULT);
    }
    EXPECT_EQ(level().getObjectCount(), 0u);
    EXPECT_EQ(LogWatch::count("take "), 0);
}

TEST_F(InteractionTest, ThePlayStateRunsTheGameClockAndLeavesByTheKeyThatTheGameMaps) {
    auto& states = Loom::GameStateManager::getInstance();
    Loom::Clock& clock = Loom::ClockManager::getInstance().getGameClock();
    states.pushGameStateName("GUIEditingGameState");
    // Stopped by hand while the other state is on top, so a running clock afterwards can only be
    // the work of the play state as it resumes.
    clock.setRunning(false);
    states.popGameState();
    EXPECT_TRUE(clock.isRunning());

    // The key is not mapped yet and must do nothing. The same key leaves the state once it is
    // mapped below.
    key(KeyCode::F2);
    EXPECT_EQ(states.getTopGameStateName(), HiddenObjectGameState::kName);
    Loom::InputSystem::getInstance().setVirtualKey(HiddenObjectGameState::KeyLeave, KeyCode::F2);
    key(KeyCode::F2);
    EXPECT_NE(states.getTopGameStateName(), HiddenObjectGameState::kName);
}

class DragTest : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        // The purse halves its children: the coin's offset of 20 becomes 10 and its size of 100
        // becomes 50, so it is drawn from 110 to 160 on both axes.
        const std::string coin = thing("coin", "GUITextFrame", square(20, 20) + "Draggable='true'");
        play(object("purse", component("GUIFrame", square(100, 100) + "frameDesc.Scale='0.5 0.5'") +
                                 "<ChildList>" + coin + "</ChildList>") +
                 thing("well", "GUIFrame", square(400, 400)),
             kScript);
    }

    void dragCoinTo(float x, float y) {
        // The point lies within the coin's drawn box. A small move with the button down begins the
        // drag before the long one, and the button is still down on return, so the caller has to
        // release it.
        moveMouse(120, 120);
        press();
        moveMouse(122, 122);
        frame();
        moveMouse(x, y);
        frame();
    }

    void expectCoinInPurse() {
        EXPECT_FALSE(dragging().isDragging());
        EXPECT_FALSE(playerAction().getSlaveObject());
        EXPECT_EQ(shape("coin").getParentShape(), &shape("purse"));
        EXPECT_EQ(shape("coin").getEnabledState(), Shape::eEnabledState::Enabled);
        EXPECT_EQ(quads().back().box, (Box{110, 110, 160, 160}));
    }

    static DragNDropSupport& dragging() { return DragNDropSupport::getInstance(); }
};

TEST_F(DragTest, AnObjectFollowsTheCursorAtItsSizeAndIsUsedOnWhatItIsDroppedOn) {
    dragCoinTo(450, 450);
    // The coin's top left corner is at the cursor, and it still measures 50 pixels although it no
    // longer hangs under the purse that halves it.
    EXPECT_EQ(quads().back().box, (Box{450, 450, 500, 500}));
    release();

    EXPECT_EQ(LogWatch::count("use coin on well"), 1);
    EXPECT_EQ(LogWatch::count("take "), 0);
    expectCoinInPurse();
}

TEST_F(DragTest, ADropOnNothingOrLeavingThePlayStateOnlyPutsItBack) {
    // The well covers 400 to 500, so nothing lies under this point.
    dragCoinTo(700, 700);
    release();
    expectCoinInPurse();

    dragCoinTo(450, 450);
    // Leaving the state already ends the drag. The release that follows happens over the well and
    // must not count as a drop.
    Loom::GameStateManager::getInstance().popGameState();
    release();
    expectCoinInPurse();
    EXPECT_EQ(LogWatch::count("use "), 0);
}

TEST_F(DragTest, ObjectsThatAreNotDraggableStay) {
    moveMouse(450, 450);
    press();
    moveMouse(460, 460);

    EXPECT_FALSE(dragging().isDragging());
    EXPECT_FALSE(dragging().onStopDragging());
}

TEST_F(DragTest, TheDragEndsWithItsShapeOrWithThatOnesParent) {
    dragCoinTo(450, 450);
    // The coin loses the parent it would return to, and the next frame has to notice that.
    gameObject("purse").removeComponent(Loom::ComponentType::GUIFrame);
    frame();
    EXPECT_FALSE(dragging().isDragging());
    release();

    // Back on the root sheet at 100,100, the coin again lies under the point where the helper
    // grabs it.
    shapes().getRootSheet()->addChild(&shape("coin"));
    shape("coin").setPosition(Loom::UVector2::pixels(100, 100));
    frame();
    dragCoinTo(450, 450);
    ASSERT_TRUE(dragging().isDragging());
    level().destroy("coin");
    release();
    frame();

    EXPECT_FALSE(dragging().isDragging());
    EXPECT_EQ(LogWatch::count("use "), 0);
}

TEST_F(DragTest, AnObjectThatLeavesItsLevelWhileDraggedDoesNotComeBack) {
    gameObject("well").getComponent<FrameComponent>()->setDraggable(true);
    moveMouse(450, 450);
    press();
    moveMouse(460, 460);
    ASSERT_TRUE(dragging().isDragging());

    // Takes over the object that the level gives up in the next line, so that it is still deleted
    // at the end of the test.
    const std::unique_ptr<Loom::GameObject> well(&gameObject("well"));
    level().release(well.get());
    release();

    // The shape still exists, but ending the drag must not hang it back on a sheet.
    EXPECT_EQ(shape("well").getParentShape(), nullptr);
}

TEST_F(DragTest, AManualDragOutlastsTheMouseButton) {
    dragging()._startDragging(&shape("coin"));
    click(450, 450);
    EXPECT_TRUE(dragging().isDragging());

    // Unlike a drag by mouse, this leaves the shape without a parent, so whoever started the drag
    // has to place it.
    dragging()._stopDragging();
    EXPECT_FALSE(dragging().isDragging());
    EXPECT_EQ(shape("coin").getParentShape(), nullptr);
}

} // namespace
