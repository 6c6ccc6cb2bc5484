/*
 * Sends mouse, button and key input to the shape manager and checks which shape takes it and in
 * what order it is told. The cursor's position picks the hovered shape, a click makes that shape
 * the active one, and the active shape then gets keys and drags. Two records are compared: watch()
 * traces the events fired, and a frame class with overridden hooks lists the hooks that ran.
 * Shapes are added and a frame is run before the cursor is used on them.
 */
#include "support/ShapeTreeTest.h"

#include "Loom/Cursor.h"
#include "Loom/InputSystem.h"
#include "Loom/ScriptInterpreter.h"

using namespace Wicker::GUI;
using testing::ElementsAre;
using testing::IsEmpty;
using State = Shape::eEnabledState;

namespace {

/// Tells which of its hooks ran.
class Probe : public Frame {
public:
    // Tests clear this before the step they are about, since setting up with a click leaves
    // entries of its own.
    std::vector<std::string> calls;

    void injectChar(unsigned character) override { calls.push_back("char " + std::to_string(character)); }

private:
    void _onPressed(unsigned key) override { calls.push_back("pressed " + std::to_string(key)); }
    void _onClicked(unsigned) override { calls.push_back("clicked"); }
    void _onCursorLeft() override { calls.push_back("left"); }
    void _onDragged(const Ogre::Vector2& delta) override {
        calls.push_back("dragged " + Loom::toString(delta));
    }
};

class ShapeInputTest : public ShapeTreeTest {
protected:
    /// It covers the top left 100 x 100 pixels.
    Probe& addProbe() {
        // Nothing here deletes it: from add() on it is kept under its key by the manager. It is
        // also put on the root sheet, as add() is given no parent.
        auto* probe = new Probe;
        shapes().add("probe", probe);
        shapes().getRootSheet()->addChild(probe);
        probe->setSize(Loom::UVector2::pixels(100, 100));
        frame();
        return *probe;
    }
};

TEST_F(ShapeInputTest, AClickGoesToTheShapeUnderTheCursorInOrder) {
    Frame& a = addFrame("a");
    watch(a, {Shape::EventEntered, Shape::EventLeft, Shape::EventActivated, Shape::EventDeactivated,
              Shape::EventPressed, Shape::EventReleased, Shape::EventClicked, Shape::EventDoubleClicked});
    watch(shapes(), {ShapeManager::EventShapeCursorIsOverChanged, ShapeManager::EventActiveShapeChanged});
    // Starts outside the frame, so that the first click also has to enter it.
    moveMouse(500, 500);
    frame();

    click(10, 10);
    EXPECT_THAT(takeTrace(), ElementsAre("a Entered", "ShapeCursorIsOverChanged a", "a Activated",
                                         "ActiveShapeChanged a", "a Pressed", "a Released", "a Clicked"));
    // A second click in the same place deactivates and activates the shape again, but reports the
    // active shape only once. The double click comes on top of the ordinary click, after it.
    click();
    EXPECT_THAT(takeTrace(), ElementsAre("a Deactivated", "a Activated", "ActiveShapeChanged a", "a Pressed",
                                         "a Released", "a Clicked", "a DoubleClicked"));
    moveMouse(400, 400);
    // The frame was already left on the way to 400, so the click on empty ground adds only the
    // deactivation, with no ActiveShapeChanged.
    click(500, 500);
    EXPECT_THAT(takeTrace(), ElementsAre("a Left", "ShapeCursorIsOverChanged none", "a Deactivated"));
}

TEST_F(ShapeInputTest, TheFrontMostEnabledShapeTakesTheCursor) {
    addFrame("behind");
    Frame& front = addFrame("front");
    Frame& inner = addFrame("inner", {0, 0, 50, 50}, &front);

    // PassThrough takes out only the shape itself: with front so set, inner is still hit at 10 and
    // the frame behind at 80. Disabled takes out the whole tree, so in the last row an enabled
    // inner is not hit either.
    const struct {
        State front;
        State inner;
        const char* overInner;
        const char* besideInner;
    } cases[] = {
        {State::Enabled, State::Enabled, "inner", "front"},
        {State::Enabled, State::PassThrough, "front", "front"},
        {State::PassThrough, State::Enabled, "inner", "behind"},
        {State::PassThrough, State::Disabled, "behind", "behind"},
        {State::Disabled, State::Enabled, "behind", "behind"},
    };
    frame();
    for (const auto& c : cases) {
        front.setEnabledState(c.front);
        inner.setEnabledState(c.inner);
        moveMouse(10, 10);
        // The pointer difference prints the row's index when a case fails.
        EXPECT_EQ(hovered(), c.overInner) << &c - cases;
        moveMouse(80, 80);
        EXPECT_EQ(hovered(), c.besideInner) << &c - cases;
    }
}

TEST_F(ShapeInputTest, AHiddenFrameTakesTheCursorOnlyOnRequestAndWithAnImage) {
    Frame& hidden = addFrame("hidden");
    frame();
    hidden.setVisible(false);
    hidden.setEnabledEvenIfNotVisible(true);
    moveMouse(10, 10);
    // The request alone is not enough while the frame has no image.
    EXPECT_EQ(hovered(), "none");

    hidden.setImageSetName("white.dds");
    moveMouse(20, 20);
    EXPECT_EQ(hovered(), "hidden");

    hidden.setEnabledEvenIfNotVisible(false);
    moveMouse(30, 30);
    EXPECT_EQ(hovered(), "none");
}

TEST_F(ShapeInputTest, TheActiveShapeGetsKeysAndDragsUntilItIsDisabled) {
    Probe& probe = addProbe();
    click(10, 10);
    // Ties virtual key 7 to A, which is why the hook below reports 7 while the character arrives
    // as 97, the code of 'a'.
    Loom::InputSystem::getInstance().setVirtualKey(7, Loom::KeyCode::A);
    probe.calls.clear();

    Loom::InputSystem::getInstance().injectKeyDown(Loom::KeyCode::A, 'a');
    // The move from (10, 10) to (210, 15) ends outside the 100 pixels of the probe. It is left
    // first and still gets the drag of 200 and 5, because it stays the active shape.
    moveMouse(210, 15);
    EXPECT_THAT(probe.calls, ElementsAre("char 97", "pressed 7", "left", "dragged 200 5"));

    probe.calls.clear();
    probe.setEnabledState(State::Disabled);
    // Called directly, past the cursor, to show that a disabled shape drops the call itself.
    probe.onClicked(1);
    moveMouse(10, 10);
    frame();
    EXPECT_THAT(probe.calls, IsEmpty());
    EXPECT_EQ(active(), "none");
}

// Both conditions are needed: an active shape consumes nothing before the request, and the request
// has no effect once a click on empty ground has left no shape active.
TEST_F(ShapeInputTest, InputIsConsumedOnlyOnRequestAndWhileAShapeIsActive) {
    addProbe();
    click(10, 10);
    EXPECT_FALSE(shapes().isConsumingInput());
    shapes().setCanConsumeInput(true);
    EXPECT_TRUE(shapes().isConsumingInput());
    click(500, 500);
    EXPECT_FALSE(shapes().isConsumingInput());
}

TEST_F(ShapeInputTest, AScriptThatTakesAnEventKeepsItFromTheShapeExceptForLeaving) {
    app().getScriptInterpreter()->executeString(
        "function take() return true end function pass() return false end");
    Probe& probe = addProbe();
    watch(probe, {Shape::EventClicked, Shape::EventLeft});
    probe.setKeyClickedEventHandler("");
    EXPECT_FALSE(probe.hasScriptedBehavior());

    // Calls the two entry points directly, so no other input events get into the trace.
    const auto clickAndLeave = [&](const char* handler) {
        probe.setKeyClickedEventHandler(handler);
        probe.setCursorLeftEventHandler(handler);
        probe.calls.clear();
        probe.onClicked(1);
        probe.onCursorLeft();
    };
    clickAndLeave("pass");
    EXPECT_THAT(takeTrace(), ElementsAre("probe Clicked", "probe Left"));
    EXPECT_THAT(probe.calls, ElementsAre("clicked", "left"));
    // A handler that returns true stops both the event and the hook of a click. For leaving it
    // stops only the hook, so listeners that keep track of the cursor still hear of it.
    clickAndLeave("take");
    EXPECT_THAT(takeTrace(), ElementsAre("probe Left"));
    EXPECT_THAT(probe.calls, IsEmpty());
}

TEST_F(ShapeInputTest, TheHoveredShapeStaysWhileTheEditorTransformsIt) {
    addProbe();
    moveMouse(10, 10);
    shapes().setTransformModeActive(true);
    // The point lies far outside the probe, so an ordinary update would drop it.
    moveMouse(500, 500);
    frame();
    EXPECT_EQ(hovered(), "probe");
}

TEST_F(ShapeInputTest, ActivationBringsAShapesWindowInFrontOfThoseOfEqualDepth) {
    // A new root sheet, so that the list of children below holds these frames only.
    shapes().setRootSheet(shapes().createAs<Sheet>("page", "Sheet"));
    addFrame("inner", {0, 0, 10, 10}, &addFrame("a"));
    addFrame("b", {200, 0, 300, 100}).setMoveToFrontOnActivate(false);
    addFrame("c", {400, 0, 500, 100});
    addFrame("nearer", {600, 0, 700, 100}).setDepth(50);
    frame();

    // The click lands on inner, but it is its window a that moves, past b and c. b is clicked too
    // and stays, having opted out, and nearer keeps the end because of its own depth.
    click(5, 5);
    click(250, 50);
    EXPECT_THAT(childNames(*shapes().getRootSheet()), ElementsAre("b", "c", "a", "nearer"));
}

TEST_F(ShapeInputTest, TheTabChainMovesActivationAndCursor) {
    using Wrap = Shape::TabWrap;
    shapes().setRootSheet(shapes().createAs<Sheet>("page", "Sheet"));
    Frame& group = addFrame("group", {0, 0, 1000, 100});
    group.setTabIndex(Shape::kNoTabIndex);
    addFrame("two", {0, 0, 100, 100}, &group).setTabIndex(2);
    addFrame("seven", {200, 0, 301, 100}, &group).setTabIndex(7);
    addFrame("hidden", {}, &group).setTabIndex(5);
    shape("hidden").setVisible(false);
    // Its index 3 lies between 2 and 7, but it is on another sheet and so must not be reached from
    // the group.
    addFrame("elsewhere", {}, shapes().getSheetByName("sheet")).setTabIndex(3);
    frame();
    click(10, 10);

    // Skips the hidden frame with index 5. The cursor goes along to the middle of the next shape,
    // here 250.5 between 200 and 301, expected at 250.
    shapes().moveToNextShape(Wrap::No);
    EXPECT_EQ(active(), "seven");
    EXPECT_THAT(Loom::Cursor::getInstance().getPosition().abs(), IsAt(250, 50));
    shapes().moveToNextShape(Wrap::No);
    EXPECT_EQ(active(), "seven");
    shapes().moveToNextShape(Wrap::Yes);
    EXPECT_EQ(active(), "two");
    shapes().moveToPreviousShape(Wrap::Yes);
    EXPECT_EQ(active(), "seven");

    // The plain search by index does not skip hidden children, unlike the manager's move above.
    // Before index 2 there is nothing, unless the search wraps round to 7.
    EXPECT_EQ(nameOf(group.getNextChildShape(2, Wrap::No)), "hidden");
    EXPECT_EQ(nameOf(group.getPreviousChildShape(2, Wrap::No)), "none");
    EXPECT_EQ(nameOf(group.getPreviousChildShape(2, Wrap::Yes)), "seven");
}

TEST_F(ShapeInputTest, TheSoftwareCursorFollowsTheMouseOverAllAndIsNeverHit) {
    // Depth 0 puts a frame well to the front, and the cursor must still be the last quad drawn.
    addFrame("nearest").setDepth(0);
    frame();
    shapes().setSoftwareCursorVisible(false);
    EXPECT_FALSE(shapes().has("SoftwareCursor"));

    moveMouse(640, 480);
    shapes().setSoftwareCursorVisible(true);
    EXPECT_EQ(quads().back().box, (Box{640, 480, 672, 512}));

    shapes().setSoftwareCursorOffset(Loom::UVector2::pixels(-4, -8));
    moveMouse(320, 240);
    const Quad cursor = quads().back();
    EXPECT_EQ(cursor.texture, "cursor_walkto.dds");
    // The offset is added to the mouse position: 320 - 4 and 240 - 8, with the same 32 pixels of
    // size as before.
    EXPECT_EQ(cursor.box, (Box{316, 232, 348, 264}));
    EXPECT_EQ(nameOf(shapes().updateShapeCursorIsOver()), "none");
}

} // namespace
