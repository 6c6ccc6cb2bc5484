/*
 * Drives the plugin through a running application and checks what its GUI shows, with simple
 * rendering on and off. The parametrized fixture creates the application, sets the rendering mode
 * and only then starts it, so the same tests run on both paths. The last test stops and restarts
 * the GUI within one process and checks that neither shapes nor settings carry over.
 */
#include "support/GuiTest.h"

#include "Loom/GameStateManager.h"
#include "Loom/RenderTask.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/TextFrame.h"

using namespace Wicker::GUI;

namespace {

/// The parameter says whether the engine renders simply.
class RenderHookTest : public GuiTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        options.plugins = {"Plugin_WickerGUISystem"};
        Loom::Application& application = create();
        Loom::RenderTask::setSimpleRenderingEnabled(GetParam());
        application.start();
    }
};

INSTANTIATE_TEST_SUITE_P(BothHooks, RenderHookTest, testing::Bool());

TEST_P(RenderHookTest, AdvancesTheShapesOnceAFrame) {
    EXPECT_EQ(gui().getRenderQueueListener() != nullptr, GetParam());

    Frame& scroller = make("Frame", "scroller", "BackgroundImageUVScrollAnim='1 0'");
    // One frame of 0.02 s is short of 1/30 s and two make 0.04 s. Were the shapes advanced twice
    // in a frame, the first frame would already reach 0.04 s and move the image.
    frame(0.02f);
    EXPECT_EQ(scroller.getBackgroundImageUVOffset().x, 0); // it steps every 1/30 s
    frame(0.02f);
    EXPECT_GT(scroller.getBackgroundImageUVOffset().x, 0);
}

TEST_P(RenderHookTest, ShowsWhatTheActiveGameStateAsksFor) {
    make("Frame", "first", at(1, 0, 9, 9) + "BackgroundEnabled='true' VisibilityFlags='1'");
    make("Frame", "second", at(2, 0, 9, 9) + "BackgroundEnabled='true' VisibilityFlags='2'");
    EXPECT_EQ(quads().size(), 2u);

    auto& states = Loom::GameStateManager::getInstance();
    states.registerObjectFactory<Loom::GameState>("Plain");
    // Flags 2 share a bit with 'second' only, as 1 & 2 is 0. The left edge at 2 tells which frame
    // remained.
    states.create("plain", "Plain")->setSceneSettingFlags(2);
    states.pushGameStateName("plain");
    ASSERT_EQ(quads().size(), 1u);
    EXPECT_EQ(quads()[0].box.left, 2);
}

TEST_P(RenderHookTest, ShapesFollowTheWindowSize) {
    make("Frame", "half", "Position='0.5,0 0.5,0' Rectangle='0,0 0,0 0.5,0 0.5,0' BackgroundEnabled='true'");
    resize(800, 600);
    EXPECT_EQ(quads().at(0).box, (Box{400, 300, 800, 600}));
}

using PluginTest = GuiTest;

TEST_F(PluginTest, ASecondStartFindsNothingOfTheFirst) {
    make("TextFrame", "label");
    // This is a static of the class, so nothing but the restart itself can bring AutoScale back.
    Sheet::DefaultScaleMode = Sheet::eScaleMode::None;
    gui().setSettings({.frameMinFilter = Ogre::FO_POINT, .textFrameMinFilter = Ogre::FO_POINT});

    stop();
    EXPECT_FALSE(System::isInitialized() || ShapeManager::isInitialized() ||
                 ImageSetManager::isInitialized());

    startGui();
    EXPECT_FALSE(shapes().has("label"));
    EXPECT_EQ(shapes().getRootSheet()->getScaleMode(), Sheet::eScaleMode::AutoScale);
    EXPECT_EQ(gui().getSettings(), System::Settings());
}

} // namespace
