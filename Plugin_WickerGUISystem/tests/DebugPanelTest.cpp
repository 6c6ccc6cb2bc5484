/*
 * Checks the debug panel through the text it writes into its value frames. The tests either let
 * time pass, to see when the panel refreshes itself, or call its update directly, to see what it
 * writes for a given state of the game. They go from a hidden panel and a game without a level to
 * a level with a time of day and a running cutscene.
 */
#include "support/WidgetTest.h"

#include "Loom/CutsceneManager.h"
#include "Loom/LevelManager.h"
#include "Loom/SceneSettingManager.h"
#include "Wicker/DebugPanel.h"
#include "Wicker/TextFrame.h"

using namespace Wicker::GUI;

namespace {

class DebugPanelTest : public WidgetTest {
protected:
    static DebugPanel& panel() { return *shapes().getDebugPanel(); }
    // Each statistic's text frame is found by name, which is the statistic's own name with a fixed
    // ending.
    static std::string value(const std::string& statistic) {
        return shape<TextFrame>(statistic + "_value").getText();
    }
};

TEST_F(DebugPanelTest, IsRefreshedOnlyBetweenBeingShownAndClosed) {
    step(0.2f);
    EXPECT_FALSE(panel().getVisible());
    // An empty value shows that no refresh took place while the panel was hidden.
    EXPECT_EQ(value("fps"), "");

    panel().setVisible(true);
    step(1);
    EXPECT_NEAR(std::stof(value("fps")), 1 / kFrameTime, 3);

    mapKey(Loom::KeyCode::MouseMiddle, 1);
    click(part(*panel().getWidget(), "close_button").getTransformedCenter(), Loom::KeyCode::MouseMiddle);
    EXPECT_FALSE(panel().getVisible());
}

TEST_F(DebugPanelTest, SaysWhatDoesNotExistYetAndSkipsAFrameThatIsGone) {
    // The update has to pass over the missing frame and still fill in the others.
    shapes().destroy("polycount_value");
    panel().update();

    const std::pair<const char*, const char*> expected[] = {
        {"cutscenename", "none"}, {"cutscenetime", "n/a"}, {"conversationname", "none"},
        {"levelname", "none"},    {"timeofday", ""},       {"playerposition", ""},
        {"memmeshes", "0"},
    };
    for (const auto& [statistic, text] : expected)
        EXPECT_EQ(value(statistic), text) << statistic;
}

TEST_F(DebugPanelTest, ShowsTheLevelItsTimeOfDayAndTheCutscene) {
    Loom::LevelManager& levels = Loom::LevelManager::getInstance();
    Loom::Level* level = levels.create("orchard", "Level");
    level->setLoadingFromFile(false);
    levels.setMainLevel(level);
    panel().update();
    EXPECT_EQ(value("levelname"), "orchard");
    // Without a scene setting there is no time to show, so the panel says so until the setting is
    // added below.
    EXPECT_EQ(value("timeofday"), "no controller");

    level->setCurrentSceneSetting(Loom::makePtr<Loom::SceneSetting>());
    // 25559 seconds are 7 hours, 5 minutes and 59 seconds. The panel drops the seconds and does
    // not pad the minutes, which gives "7:5".
    Loom::SceneSettingManager::getInstance().setTimeOfDay(7 * 3600 + 5 * 60 + 59);
    Loom::CutsceneDesc cutscene;
    cutscene.name = "dawn";
    cutscene.duration = 4;
    Loom::CutsceneManager& cutscenes = Loom::CutsceneManager::getInstance();
    cutscenes.create(cutscene);
    cutscenes.startCutscene("dawn");
    // The cutscene is advanced by hand, so its time is exactly 1.5 of 4 seconds. The expected text
    // begins with a space.
    cutscenes.getLastCutscene()->advance(1.5f);
    panel().update();
    EXPECT_EQ(value("timeofday"), "7:5");
    EXPECT_EQ(value("cutscenename"), "dawn");
    EXPECT_EQ(value("cutscenetime"), " (1.5/4)");
}

} // namespace
