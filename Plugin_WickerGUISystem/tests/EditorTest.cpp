/*
 * Drives the GUI editor through simulated keys and mouse moves and checks its effect on the
 * shapes, on the stack of game states and on the line of text that it shows. The fixture starts
 * without a game state, so the editor is open at once, with the mouse over a frame named panel.
 * Tests that need play below the editor go through openOverPlay(). Letter keys pick a tool, F5
 * switches between fractions of the parent and pixels, and the tool works while Space is held. The
 * line is read after a frame has brought it up to date.
 */
#include "support/GuiTest.h"

#include "Loom/GameStateManager.h"
#include "Wicker/EditingGameState.h"
#include "Wicker/HiddenObjectGameState.h"
#include "Wicker/TextFrame.h"

using namespace Wicker::GUI;
using Loom::KeyCode;

namespace {

class EditorTest : public GuiTest {
protected:
    void SetUp() override {
        startGui();
        make("Frame", "panel", at(100, 100, 200, 100));
        frame(); // with no state active, the GUI opens the editor
        frame();
        // The panel spans 100 to 300 by 100 to 200, so this point lies on it and a test begins
        // with the panel as the target.
        moveMouse(110, 110);
    }

    static Loom::ObjectName activeState() {
        return Loom::GameStateManager::getInstance().getTopGameStateName();
    }

    static constexpr unsigned kEditorKeys = Loom::KeyModifier::Control | Loom::KeyModifier::Shift;

    /// Over play, as in a scene of the game.
    void openOverPlay() {
        // Play must be the active state before the keys arrive, hence a frame after the push and
        // another after the keys.
        Loom::GameStateManager::getInstance().pushGameStateName(HiddenObjectGameState::kName);
        frame();
        key(KeyCode::F10, kEditorKeys);
        frame();
    }

    static std::string readout() {
        const auto* line = shapes().find<TextFrame>(EditingGameState::kReadoutName);
        // A line that is missing, has no parent or is hidden gives an empty text, so a closed
        // editor reads as "".
        return line && line->getParentShape() && line->getVisible() ? line->getText() : "";
    }

    /// The value of a property that the line names, empty when it names none.
    static std::string shownValue(const std::string& property) {
        const std::string line = readout();
        // The spaces in front keep a name from matching the tail of a longer one. The value runs
        // from behind the opening quote to the next quote, so Position="0,260 0,96" yields 0,260
        // 0,96.
        const std::string start = "   " + property + "=\"";
        const std::size_t at = line.find(start);
        if (at == std::string::npos)
            return "";
        const std::size_t from = at + start.size();
        return line.substr(from, line.find('"', from) - from);
    }

    /// The transform's properties, as the shape writes them.
    static std::vector<std::string> transformOf(const Loom::ObjectName& name) {
        // The rectangle is taken along because a change of size shows in it and not in the four
        // properties.
        std::vector<std::string> values{Loom::toString(shape(name).getRectangle())};
        for (const char* property : {"Position", "Rotation", "Scale", "Shear"})
            values.push_back(shape(name).get(property));
        return values;
    }

    /// Holds Space while the mouse goes there.
    void drag(Loom::KeyCode mode, float x, float y) {
        // The way is measured from where the mouse is when Space goes down, so the tool and Space
        // come before the move. The mouse stays at its goal, and another drag to the same point
        // covers no distance unless the mouse is moved away first.
        key(mode);
        press(KeyCode::Space);
        moveMouse(x, y);
        frame();
        release(KeyCode::Space);
    }
};

TEST_F(EditorTest, WhileSpaceIsHeldTheMouseTransformsTheShapeUnderIt) {
    key(KeyCode::F5);
    // The mouse goes 350 right and 50 up, from 110, 110 to 460, 60. Q picks no tool. W adds the
    // way to the position 100, 100 and Z adds it to the size 200 x 100. E turns by 350 / 100. R
    // adds the mean of 3.5 and -0.5 to a scale of 1, and T gives both hundredths with their signs
    // reversed.
    const struct {
        KeyCode mode;
        const char* property;
        const char* value;
    } cases[] = {
        {KeyCode::Q, "Position", "0,100 0,100"}, {KeyCode::W, "Position", "0,450 0,50"},
        {KeyCode::E, "Rotation", "3.5"},         {KeyCode::R, "Scale", "2.5 2.5"},
        {KeyCode::T, "Shear", "-3.5 0.5"},       {KeyCode::Z, "Size", "0,550 0,50"},
    };
    const auto original = shape("panel").getObjectDesc();
    for (const auto& c : cases) {
        key(c.mode);
        press(KeyCode::Space);
        moveMouse(460, 60); // off the shape, which stays the target
        frame();
        release(KeyCode::Space);
        // With Space up again this move must not change the shape any more.
        moveMouse(0, 0);
        EXPECT_EQ(shape("panel").get(c.property), c.value) << c.property;

        // The next tool needs an unchanged panel under the cursor, so the shape is restored and a
        // frame passes before the mouse returns to it.
        shape("panel").initFromObjectDesc(*original);
        frame();
        moveMouse(110, 110);
    }
}

TEST_F(EditorTest, TheArrowKeysNudgeByAPixelInEitherSpace) {
    // No tool is picked yet, so this key moves nothing; otherwise x would keep a fraction of -1 /
    // 1280. Down then adds 1 / 960 to the fraction of y, and after F5 the second Left takes the
    // pixels of x from 100 to 99.
    key(KeyCode::Left);
    key(KeyCode::W);
    key(KeyCode::Down);
    key(KeyCode::F5);
    key(KeyCode::Left);

    EXPECT_EQ(shape("panel").getPosition(), (Loom::UVector2{{0, 99}, {1.0f / 960, 100}}));
}

TEST_F(EditorTest, TheStartOfATransformIsAnnouncedWithItsTarget) {
    // Declared before the connection, so that it outlives the handler that writes to it.
    std::vector<Loom::Object*> targets;
    const auto connection =
        Loom::Object::Connect(EditingGameState::EventTransformActionStarted,
                              Loom::createEventHandler([&](const Loom::EventArgs& args) {
                                  targets.push_back(args.as<Loom::ObjectEventArgs>().getObject());
                              }),
                              0, Loom::Lifetime::Connection);

    // Without a tool this starts no transform, which is why one target is expected and not two.
    key(KeyCode::Space);
    key(KeyCode::E);
    key(KeyCode::Space);

    EXPECT_EQ(targets, std::vector<Loom::Object*>{&shape("panel")});
}

TEST_F(EditorTest, OnlyF10WithItsModifiersGoesOnToPlay) {
    key(KeyCode::F10);
    EXPECT_EQ(activeState(), "GUIEditingGameState");

    // Space is still down when the editor is left, and the transform mode has to end all the same.
    // No play state lies below the editor here, so the keys have to bring one up.
    press(KeyCode::Space);
    key(KeyCode::F10, Loom::KeyModifier::Control | Loom::KeyModifier::Shift);
    EXPECT_EQ(activeState(), "HiddenObjectGameState");
    EXPECT_FALSE(shapes().getTransformModeActive());
}

TEST_F(EditorTest, OverPlayTheKeysOpenItAndLeaveItForPlayAgain) {
    const struct {
        KeyCode key;
        unsigned modifiers;
    } leaving[] = {{KeyCode::F10, kEditorKeys}, {KeyCode::Escape, Loom::KeyModifier::None}};
    EXPECT_FALSE(EditingGameState::isOpen()) << "where the GUI goes without a state";
    for (const auto& leave : leaving) {
        openOverPlay();
        EXPECT_EQ(activeState(), "GUIEditingGameState");
        EXPECT_TRUE(EditingGameState::isOpen());

        key(leave.key, leave.modifiers);
        EXPECT_EQ(activeState(), "HiddenObjectGameState");
        EXPECT_FALSE(EditingGameState::isOpen());
        const auto& stack = Loom::GameStateManager::getInstance().getStack();
        // Leaving has to uncover the play state that is already there. If it pushed one instead,
        // the name would occur twice in the stack.
        EXPECT_EQ(std::ranges::count(stack, activeState(), &Loom::GameState::getName), 1)
            << "no second play state";
        frame();
        EXPECT_EQ(readout(), "");
        // Removes the state that openOverPlay() pushed, so the second way of leaving starts from
        // the same stack.
        Loom::GameStateManager::getInstance().popGameState();
    }
}

TEST_F(EditorTest, LeavingPutsBackEveryShapeThatItChanged) {
    make("Frame", "gone", at(700, 100, 50, 50));
    make("Frame", "pivoted", at(400, 500, 80, 40) + "PivotAlignment='5'");
    const auto panel = transformOf("panel");
    const auto pivoted = transformOf("pivoted");
    openOverPlay();

    moveMouse(110, 110);
    for (const KeyCode mode : {KeyCode::W, KeyCode::E, KeyCode::R, KeyCode::T, KeyCode::Z})
        drag(mode, 160, 150);
    key(KeyCode::W);
    key(KeyCode::Down);
    // With a pivot the place of the box depends on its size too, so this frame is both resized and
    // moved before the editor puts it back.
    moveMouse(400, 500);
    drag(KeyCode::Z, 430, 520);
    drag(KeyCode::W, 460, 540);
    moveMouse(710, 110);
    drag(KeyCode::W, 800, 200);
    // If the drags had changed nothing, the comparisons after leaving would hold without anything
    // being put back.
    ASSERT_NE(transformOf("panel"), panel);
    ASSERT_NE(transformOf("pivoted"), pivoted);
    // A changed shape may be gone by the time the editor is left, and putting back the others must
    // still work.
    shapes().destroy("gone");

    key(KeyCode::Escape);
    frame();
    EXPECT_EQ(transformOf("panel"), panel);
    EXPECT_EQ(transformOf("pivoted"), pivoted);

    openOverPlay();
    key(KeyCode::F10, kEditorKeys);
    EXPECT_EQ(transformOf("panel"), panel) << "what was put back is not put back again";
}

TEST_F(EditorTest, TheShapeUnderTheCursorIsShownInTheUnitsOfTheSpaceAsALayoutWritesThem) {
    // The position mixes both units: 0.25 x 1280 - 60 = 260. The line uses one unit at a time, so
    // in fractions it shows 260 / 1280 = 0.203125 and 96 / 960 = 0.1, and the size of 200 x 100
    // becomes 0.15625 and 0.10417.
    shape("panel").setPosition({{0.25f, -60}, {0, 96}}); // at 260, 96 of a root of 1280 x 960
    frame();
    moveMouse(270, 110);
    openOverPlay();
    EXPECT_EQ(readout(),
              "panel   Position=\"0.203125,0 0.1,0\"   Rectangle=\"0,0 0,0 0.15625,0 0.10417,0\"   "
              "(no tool, fractions of the parent)");

    key(KeyCode::F5);
    key(KeyCode::W);
    frame();
    EXPECT_EQ(readout(),
              "panel   Position=\"0,260 0,96\"   Rectangle=\"0,0 0,0 0,200 0,100\"   (move, pixels)");
    const Ogre::Vector2 onScreen = shape("panel").getDerivedAbsolutePosition();
    // The pixels from the line replace the mixed position, and the place on the screen must come
    // out exactly the same.
    shape("panel").set("Position", "0,260 0,96"); // as written back
    frame();
    EXPECT_EQ(shape("panel").getDerivedAbsolutePosition(), onScreen);

    moveMouse(5, 900);
    frame();
    EXPECT_EQ(readout(), "Nothing under the cursor (move, pixels)");
}

TEST_F(EditorTest, TheLineHoldsNoDigitsThatTheFileDoesNotNeed) {
    // In fractions x is 699.0016 / 1280 = 0.546095, and y is 0.1 + 0.0004 / 960, which is shown as
    // 0.1. The height of 0.104166664 x 960 falls just short of 100 and must read 100 in pixels. As
    // a fraction 0.10417 will do, being about 0.003 pixels off.
    make("Frame", "odd", "Position='0,699.0016 0.1,0.0004' Rectangle='0,0 0,0 0,200 0.104166664,0'");
    frame();
    moveMouse(710, 110);
    openOverPlay();
    EXPECT_EQ(shownValue("Position"), "0.546095,0 0.1,0");
    EXPECT_EQ(shownValue("Rectangle"), "0,0 0,0 0.15625,0 0.10417,0");

    key(KeyCode::F5);
    frame();
    EXPECT_EQ(shownValue("Position"), "0,699 0,96");
    EXPECT_EQ(shownValue("Rectangle"), "0,0 0,0 0,200 0,100");
}

TEST_F(EditorTest, ForEveryPivotTheLineCopiedIntoTheFileLeavesTheFrameWhereItIs) {
    // The left edge has a relative part, which no pivot touches.
    constexpr const char* kFileRectangle = "0.01,0 0,0 0.02813,0 0.075,0";
    openOverPlay();
    // The editor begins in fractions and F5 at the end of the pass switches to pixels, so the
    // order of these two names matters.
    for (const char* space : {"fractions", "pixels"}) {
        for (unsigned pivot = 0; pivot <= 9; ++pivot) {
            SCOPED_TRACE(testing::Message() << "pivot " << pivot << " in " << space);
            const auto layout = [&](const std::string& position, const std::string& rectangle) {
                return "Position='" + position + "' Rectangle='" + rectangle + "' PivotAlignment='" +
                       std::to_string(pivot) + "'";
            };
            Frame& original = make("Frame", "original", layout("0.5,-0.37 0,480", kFileRectangle));
            frame();
            // The pivot shifts the box away from the position, so the mouse goes to the centre as
            // it was laid out by the frame before. The frame after it updates the line.
            moveMouse(original.getTransformedCenter());
            frame();
            // The text can match the file's only in the unit that the file uses. Pivot 0 is held
            // to the corners alone.
            if (pivot != 0 && space == std::string("fractions")) {
                EXPECT_EQ(shownValue("Rectangle"), kFileRectangle);
            }

            // The copy gets nothing but the two values from the line and the same pivot. Its
            // corners may differ by a hundredth of a pixel, which leaves room for the rounding in
            // the line.
            Frame& copy = make("Frame", "copy", layout(shownValue("Position"), shownValue("Rectangle")));
            frame();
            const Frame::Corners before = original.transformRectangle(original.getRectangle());
            const Frame::Corners after = copy.transformRectangle(copy.getRectangle());
            for (std::size_t corner = 0; corner < before.size(); ++corner) {
                EXPECT_NEAR(after[corner].x, before[corner].x, 0.01f) << "corner " << corner;
                EXPECT_NEAR(after[corner].y, before[corner].y, 0.01f) << "corner " << corner;
            }
            // The next pivot uses the same two names, so both frames have to go first.
            shapes().destroy("original");
            shapes().destroy("copy");
            moveMouse(5, 900);
        }
        key(KeyCode::F5);
    }
}

TEST_F(EditorTest, ATurnScaleOrShearThatAToolMadeIsNamedToo) {
    openOverPlay();
    // The line leaves out what a shape does not use, and shownValue() then gives an empty text.
    EXPECT_EQ(shownValue("Rotation") + shownValue("Scale") + shownValue("Shear"), "");

    // Going 10 right and 10 down adds 0.1 to the scale and gives -0.1 for both parts of the shear.
    // The mouse returns to 110, 110 so that the next drag has a known start; the turn then takes
    // 50 to the right, which is 0.5.
    for (const KeyCode mode : {KeyCode::R, KeyCode::T}) {
        drag(mode, 120, 120);
        moveMouse(110, 110);
    }
    drag(KeyCode::E, 160, 110);
    frame();
    EXPECT_EQ(shownValue("Position"), "0.078125,0 0.10417,0") << "with the rest";
    EXPECT_EQ(shownValue("Rotation"), "0.5");
    EXPECT_EQ(shownValue("Scale"), "1.1 1.1");
    EXPECT_EQ(shownValue("Shear"), "-0.1 -0.1");
}

} // namespace
