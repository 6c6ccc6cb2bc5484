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
        moveMouse(110, 110);
    }

    static Loom::ObjectName activeState() {
        return Loom::GameStateManager::getInstance().getTopGameStateName();
    }

    static constexpr unsigned kEditorKeys = Loom::KeyModifier::Control | Loom::KeyModifier::Shift;

    /// Over play, as in a scene of the game.
    void openOverPlay() {
        Loom::GameStateManager::getInstance().pushGameStateName(HiddenObjectGameState::kName);
        frame();
        key(KeyCode::F10, kEditorKeys);
        frame();
    }

    static std::string readout() {
        const auto* line = shapes().find<TextFrame>(EditingGameState::kReadoutName);
        return line && line->getParentShape() && line->getVisible() ? line->getText() : "";
    }
};

TEST_F(EditorTest, WhileSpaceIsHeldTheMouseTransformsTheShapeUnderIt) {
    key(KeyCode::F5);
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
        moveMouse(0, 0);
        EXPECT_EQ(shape("panel").get(c.property), c.value) << c.property;

        shape("panel").initFromObjectDesc(*original);
        frame();
        moveMouse(110, 110);
    }
}

TEST_F(EditorTest, TheArrowKeysNudgeByAPixelInEitherSpace) {
    key(KeyCode::Left);
    key(KeyCode::W);
    key(KeyCode::Down);
    key(KeyCode::F5);
    key(KeyCode::Left);

    EXPECT_EQ(shape("panel").getPosition(), (Loom::UVector2{{0, 99}, {1.0f / 960, 100}}));
}

TEST_F(EditorTest, TheStartOfATransformIsAnnouncedWithItsTarget) {
    std::vector<Loom::Object*> targets;
    const auto connection =
        Loom::Object::Connect(EditingGameState::EventTransformActionStarted,
                              Loom::createEventHandler([&](const Loom::EventArgs& args) {
                                  targets.push_back(args.as<Loom::ObjectEventArgs>().getObject());
                              }),
                              0, Loom::Lifetime::Connection);

    key(KeyCode::Space);
    key(KeyCode::E);
    key(KeyCode::Space);

    EXPECT_EQ(targets, std::vector<Loom::Object*>{&shape("panel")});
}

TEST_F(EditorTest, OnlyF10WithItsModifiersGoesOnToPlay) {
    key(KeyCode::F10);
    EXPECT_EQ(activeState(), "GUIEditingGameState");

    press(KeyCode::Space);
    key(KeyCode::F10, Loom::KeyModifier::Control | Loom::KeyModifier::Shift);
    EXPECT_EQ(activeState(), "HiddenObjectGameState");
    EXPECT_FALSE(shapes().getTransformModeActive());
}

TEST_F(EditorTest, OverPlayTheKeysOpenItAndLeaveItForPlayAgain) {
    openOverPlay();
    EXPECT_EQ(activeState(), "GUIEditingGameState");

    key(KeyCode::F10, kEditorKeys);
    EXPECT_EQ(activeState(), "HiddenObjectGameState");
    const auto& stack = Loom::GameStateManager::getInstance().getStack();
    EXPECT_EQ(std::ranges::count(stack, activeState(), &Loom::GameState::getName), 1)
        << "no second play state";
    frame();
    EXPECT_EQ(readout(), "");
}

TEST_F(EditorTest, TheShapeUnderTheCursorIsShownInTheUnitsOfTheSpaceAsALayoutWritesThem) {
    shape("panel").setPosition({{0.25f, -60}, {0, 96}}); // at 260, 96 of a root of 1280 x 960
    frame();
    moveMouse(270, 110);
    openOverPlay();
    EXPECT_EQ(readout(),
              "panel   Position=\"0.203125,0 0.1,0\"   Rectangle=\"0,0 0,0 0.15625,0 0.104166664,0\"   "
              "(no tool, fractions of the parent)");

    key(KeyCode::F5);
    key(KeyCode::W);
    frame();
    EXPECT_EQ(readout(),
              "panel   Position=\"0,260 0,96\"   Rectangle=\"0,0 0,0 0,200 0,100\"   (move, pixels)");
    const Ogre::Vector2 onScreen = shape("panel").getDerivedAbsolutePosition();
    shape("panel").set("Position", "0,260 0,96"); // as written back
    frame();
    EXPECT_EQ(shape("panel").getDerivedAbsolutePosition(), onScreen);

    moveMouse(5, 900);
    frame();
    EXPECT_EQ(readout(), "Nothing under the cursor (move, pixels)");
}

} // namespace
