#include "support/GuiTest.h"

#include "Loom/GameStateManager.h"
#include "Wicker/EditingGameState.h"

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

} // namespace
