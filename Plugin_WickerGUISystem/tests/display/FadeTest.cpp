/*
 * Checks in a real window that the GUI is drawn over the engine's coloured background plate but
 * under its fade. The sign covers the top left quarter of the window, so one pixel reads the sign
 * and the other the bare plate.
 */
#include "support/ShapeTreeTest.h"

#include "Loom/GameStateManager.h"

using namespace Wicker::GUI;
using Ogre::ColourValue;

namespace {

/// It ends with outlined text, which leaves the most render state behind.
constexpr const char* kPage = R"(
<Shape name="page" factory="Sheet">
  <ChildList>
    <Shape name="sign" factory="TextFrame">
      <Properties Rectangle="0,0 0,0 0.5,0 0.5,0" BackgroundEnabled="true" BackgroundColor="0 1 0 1"
                  LocalizedTextID="Closed" FontName="Tahoma" OutlineMode="2"/>
    </Shape>
  </ChildList>
</Shape>)";

class FadeTest : public ShapeTreeTest {
    void SetUp() override {
        options.displayMode = Loom::DisplayMode::Window;
        startGui();
    }
};

TEST_F(FadeTest, TheGUILiesBetweenTheEnginesPlateAndItsFade) {
    shapes().setRootSheet(&load<Sheet>(kPage));
    auto& states = Loom::GameStateManager::getInstance();
    states.setBackgroundPlateColor(ColourValue::Red);
    states.setBackgroundPlateVisible(true);
    frame();

    states.fadeIn(1);
    // Half a second into the fade of one second both places must stand at half brightness, and at
    // full after another half. A GUI drawn over the fade would show full green at once.
    for (const float brightness : {0.5f, 1.0f}) {
        frame(0.5f);
        EXPECT_TRUE(coloursMatch(pixel(600, 450), ColourValue::Green * brightness));
        EXPECT_TRUE(coloursMatch(pixel(1000, 800), ColourValue::Red * brightness));
    }
}

} // namespace
