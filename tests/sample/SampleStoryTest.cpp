// Whatever the player does, and wherever they stop, the sample can be finished.

#include "SampleTest.h"

#include "Loom/LevelManager.h"
#include "Loom/ScriptInterpreter.h"
#include "Loom/SoundManagerOAL.h"
#include "Wicker/DragNDropSupport.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

using Loom::KeyCode;
using testing::ElementsAre;

namespace {

constexpr const char* kSkipButton = "ImageFrame/Mfd/Interface/Image/ButtonSkipMinigame";
// TheMinigameCanBeSkippedAcrossSaves spends half of this before a restart and the rest after it.
constexpr float kSecondsUntilSkip = 20;

// Starts each test in a new game that has settled in its first stage. The tests then play on with
// makeMove or playToTheEnd and compare descriptions of the game before and after whatever they
// disturb.
class SampleStoryTest : public SampleTest {
protected:
    void SetUp() override {
        startProgram();
        startNewGame();
    }

    /// Saves, ends the program, and continues in a new run.
    void restart() {
        // Opening the menu is what saves. startProgram then tears the running program down without
        // going through the menu's exit.
        openMenu();
        startProgram();
        continueGame();
    }

    // The description is made before the restart. It can be compared with the one made afterwards
    // because describeGame finishes the animations, as a save does.
    void expectRestartToKeep(const std::string& description) {
        restart();
        EXPECT_EQ(describeGame(), description);
    }

    static void expectEachStageToHaveBegunOnce() {
        Names stages = stagesBegun();
        EXPECT_THAT(stages, testing::Not(testing::IsEmpty()));
        // Sorting brings equal names together for adjacent_find. A stage that a continued game
        // began a second time would be such a pair.
        std::ranges::sort(stages);
        EXPECT_EQ(std::ranges::adjacent_find(stages), stages.end()) << testing::PrintToString(stagesBegun());
    }
};

// The last move of a stage is saved while the call that begins the next is still waiting.
TEST_F(SampleStoryTest, TheProgramCanBeEndedAfterEveryMove) {
    expectRestartToKeep(describeGame());
    // playToTheEnd calls this before it settles, so the save falls into the middle of what the
    // move has set off.
    playToTheEnd([this] {
        if (isPlaying())
            expectRestartToKeep(describeGame());
    });
    expectEachStageToHaveBegunOnce();
    EXPECT_EQ(LogWatch::count("Conversation 'intro' started"), 1);
    EXPECT_EQ(LogWatch::count("Conversation 'meeting' started"), 1);
}

TEST_F(SampleStoryTest, ThePlayerCanGoToTheStartMenuAndBackAfterEveryMove) {
    playToTheEnd([this] {
        // A cutscene is left to the settle() in playToTheEnd, which waits until it is over.
        if (topState() == "Cutscene")
            return;
        // Unlike in the test above, the move comes to rest first, and the program keeps running
        // while the game is left and continued.
        settle();
        const std::string before = describeGame();
        quitToStartMenu();
        continueGame();
        EXPECT_EQ(describeGame(), before);
    });
    expectEachStageToHaveBegunOnce();
}

TEST_F(SampleStoryTest, ASaveWithSomethingInHandPutsItBack) {
    playUntilStage("door");
    // Described before the key is taken in hand, as this is the state that the save must bring
    // back.
    std::string before = describeGame();
    clickOn(slotOf("key"));
    // Moves the mouse there without a click, so the key is still in hand when the game is saved.
    reach("door");
    expectRestartToKeep(before);

    playUntilStage("wheel");
    before = describeGame();
    lift("spare_wheel");
    reach("hub");
    // Without this, a drag that had never begun would pass as one that was put back.
    ASSERT_TRUE(Wicker::GUI::DragNDropSupport::getInstance().isDragging());
    expectRestartToKeep(before);
    playToTheEnd();
}

// At the start of each stage every item, and every object that can be dragged, goes onto every object and
// slot, but for the uses that the top line of the list may ask for.
TEST_F(SampleStoryTest, AWrongUseChangesNothing) {
    // The function below runs after every move; this keeps it to one round of tries in each stage.
    std::string testedStage;
    const auto tryEveryWrongUse = [&] {
        if (topState() == "Cutscene")
            return;
        settle();
        if (!isPlaying() || stage() == testedStage)
            return;
        testedStage = stage();
        const Names task = firstTask();
        // Element 0 is the name of the entry and element 1 its first object. An entry without
        // objects leaves this empty.
        const std::string asked = task.size() > 1 ? task[1] : "";
        const std::string before = describeGame();
        Names targets = objectsInReach();
        Names tools = items();
        // Must come before the draggable objects join the tools, since slotOf throws for what the
        // player does not hold.
        std::ranges::transform(tools, std::back_inserter(targets), slotOf);
        std::ranges::copy_if(targets, std::back_inserter(tools), isDraggable);

        for (const std::string& tool : tools) {
            for (const std::string& target : targets) {
                const bool isDragged = isDraggable(tool);
                // When the entry names no object, one item on another may be the answer, so the
                // slots are left out. Otherwise uses on the asked object are left out if it takes
                // any, and so is dragging the asked object. With a door asked that takes uses, the
                // key on the door is skipped and the key on anything else is tried.
                const bool mayBeAsked =
                    asked.empty() ? target.starts_with("inventory_item_")
                                  : (target == asked && takesUses(asked)) || (tool == asked && isDragged);
                // Nothing is dropped on itself: neither an object on its own place nor an item on
                // its own slot.
                if (mayBeAsked || target == (isDragged ? tool : slotOf(tool)))
                    continue;
                isDragged ? drag(tool, target) : use(tool, target);
                settle();
                // Puts back an item that the failed use left in hand, so that it is not carried
                // into the next try.
                clickOn("menu_frame");
                // A failure leaves this function but not the test: the tries of this stage end,
                // and the game is played on.
                ASSERT_EQ(describeGame(), before) << tool << " on " << target << " in stage " << testedStage;
            }
        }
    };
    // playToTheEnd first calls the function after a move, so the opening stage is tried here.
    tryEveryWrongUse();
    playToTheEnd(tryEveryWrongUse);
}

TEST_F(SampleStoryTest, ItemsMayComeBeforeTheirTime) {
    clickOn("key");
    EXPECT_THAT(items(), ElementsAre()) << "the seventh line is not shown yet";
    // With the bell off the list the key's line moves up, and the click that did nothing before
    // now takes the key.
    clickOn("bell");
    clickOn("key");
    use("key", "door");
    EXPECT_EQ(LogWatch::count("Message ID_MSG_FINISH_FIRST"), 1);
    settle();
    EXPECT_THAT(items(), ElementsAre("key"));

    playUntilStage("room");
    EXPECT_EQ(Loom::SoundManagerOAL::getInstance().getCurrentAmbient(), "atmo_room");
    clickOn("matches");
    use("matches", "lantern");
    settle();
    EXPECT_THAT(items(), ElementsAre("matches")) << "the lantern is still on its shelf";
    clickOn("lantern");
    use("lantern", slotOf("matches"));
    // Used on the slot of the matches this time: both items have gone, and the lit lantern has
    // taken their place.
    EXPECT_THAT(items(), ElementsAre("lit_lantern"));

    // As if a stage came between the room and the path, whose stages only a script begins.
    ASSERT_TRUE(app().getScriptInterpreter()->executeString("forest.showRoom(false)"));
    use("lit_lantern", "path");
    EXPECT_EQ(LogWatch::count("Message ID_MSG_FINISH_FIRST"), 2);
    settle();
    EXPECT_EQ(Loom::LevelManager::getInstance().getMainLevelName(), "forest");
    EXPECT_THAT(items(), ElementsAre("lit_lantern"));
    // Takes back the false stage, so that the story can go on.
    ASSERT_TRUE(app().getScriptInterpreter()->executeString("forest.showRoom(true)"));

    playToTheEnd();
    // The lantern was lit while the room was still being searched, so the stage that asks for it
    // is passed over.
    EXPECT_EQ(LogWatch::count("Stage 'light' begins"), 0);
}

// As a way that can be walked again does each time.
TEST_F(SampleStoryTest, TickingOffWhatIsNotListedEndsNoStage) {
    playUntilStage("light");
    ASSERT_TRUE(app().getScriptInterpreter()->executeString("story.tickOff('room_exit')"));
    // Two seconds of play, in which a stage that had wrongly ended would give way to the next.
    step(2);
    EXPECT_EQ(stage(), "light");
    EXPECT_EQ(LogWatch::count("Ticked off 'room_exit'"), 0);
    playToTheEnd();
}

// A thing without its picture is still there to be clicked, so only the log tells.
TEST_F(SampleStoryTest, APictureThatIsNotThereIsCaught) {
    ASSERT_TRUE(app().getScriptInterpreter()->executeString("getObject('bell'):set('ImageName', 'bel.png')"));
    // Taking the lines also marks them as seen. Otherwise TearDown, which expects none, would fail
    // the test for the line provoked here.
    EXPECT_THAT(takeMissingPictures(), testing::HasSubstr("'bell' asks for 'bel.png'"));
}

TEST_F(SampleStoryTest, AClickBesideAnObjectsOutlineMissesIt) {
    click(1019, 327);
    EXPECT_EQ(LogWatch::count("Ticked off"), 0);
    // 29 pixels to the right of the first click and 25 below it.
    click(1048, 352);
    EXPECT_EQ(LogWatch::count("Ticked off 'letter_roof'"), 1);
}

TEST_F(SampleStoryTest, EveryHintPointsAtWhatComesNext) {
    // Not playToTheEnd, because the hint has to be checked before the move that follows it.
    for (int moves = 0; isPlaying(); ++moves) {
        ASSERT_LT(moves, kMostMoves) << describeGame();
        if (game().getHintsEnabled()) {
            // at() throws if the entry names no object, so while hints are enabled the first entry
            // must name one.
            const std::string next = firstTask().at(1);
            // Provides the hint that the click spends, however many were used before.
            game().setHintCount(1);
            clickOn("hint_frame");
            const Ogre::Vector2 hint = shapes().getByName("hint_image")->getTransform().getTranslation();
            const Wicker::GUI::Frame& target = *shapes().find<Wicker::GUI::Frame>(next);
            // The corners as they lie on the screen, with the frame's turn and scale applied.
            const auto corners = target.transformRectangle(target.getRectangle());
            ASSERT_TRUE(Loom::Math::contains(corners, hint)) << next << " is not at " << hint;
        }
        makeMove();
        settle();
    }
}

TEST_F(SampleStoryTest, TheMinigameCanBeSkippedAcrossSaves) {
    playUntilStage("dials");
    makeMove();
    // 10 of the 20 seconds pass before the restart and 11 after it. The button must be out of
    // reach after the first part and within reach after the second, which holds only if the save
    // keeps the time already spent.
    step(kSecondsUntilSkip / 2);
    restart();
    EXPECT_FALSE(tryToReach(kSkipButton));
    step(kSecondsUntilSkip / 2 + 1);
    EXPECT_TRUE(tryToReach(kSkipButton));
    // This time the button is already there, and the click below needs it to be there again.
    restart();

    clickOn(kSkipButton);
    settle();
    EXPECT_EQ(LogWatch::count("Cutscene 'cs_act15_end' ended"), 1);
    EXPECT_EQ(topState(), "MfdMenu");
}

TEST_F(SampleStoryTest, AfterTheEndingANewGameIsLikeTheFirstAndTheSaveStillWorks) {
    const std::string beginning = describeGame();
    playUntilStage("dials");
    const std::string saved = describeGame();
    // Makes the save at the dials that is continued after the ending.
    restart();
    playToTheEnd();

    continueGame();
    EXPECT_EQ(describeGame(), saved);
    playToTheEnd();

    startNewGame();
    EXPECT_EQ(describeGame(), beginning);
    playToTheEnd();
}

TEST_F(SampleStoryTest, ItCanBePlayedWhileTheWindowChangesSize) {
    // In the order of the story, since playUntilStage can only play forwards. The shapes go from
    // 4:3 to taller than wide, and then to 16:9.
    const struct {
        const char* stage;
        Loom::Rect2D size;
    } changes[] = {
        {"garden", {1024, 768}}, {"room", {800, 1000}}, {"wheel", {1280, 720}}, {"fuse", {1920, 1080}}};
    for (const auto& change : changes) {
        playUntilStage(change.stage);
        resize(change.size.width, change.size.height);
        frame();
    }
    playToTheEnd();
}

// Clicks and drags all over the scene and the inventory, also in the pauses between the stages.
TEST_F(SampleStoryTest, AimlessClickingLeadsToNoDeadEnd) {
    // A fixed seed, so that a failure can be repeated.
    std::mt19937 random(7);
    const auto moveAnywhere = [&] {
        const Names held = items();
        // With something in the inventory, about one move in four goes to a slot. The others go
        // anywhere in the upper 810 rows of the window.
        if (!held.empty() && random() % 4 == 0)
            tryToReach(slotOf(held[random() % held.size()]));
        else
            moveMouse(static_cast<float>(random() % 1280), static_cast<float>(random() % 810));
    };
    playToTheEnd([&] {
        // The stage is checked before each deed, because a deed may itself bring on the dials.
        for (int deed = 0; deed < 40 && stage() != "dials"; ++deed) {
            moveAnywhere();
            const KeyCode button = random() % 8 == 0 ? KeyCode::MouseRight : KeyCode::MouseLeft;
            press(button);
            // About one press in three is moved before the release, which makes it a drag, and one
            // in nine is moved at least twice.
            while (random() % 3 == 0)
                moveAnywhere();
            release(button);
            frame(0.05f);
            // Half of the time the box stays open, so that the next clicks fall on it.
            if (topState() == "MessageBox" && random() % 2 == 0)
                key(KeyCode::Escape);
        }
        if (stage() != "dials") {
            settle();
            // Lets go of whatever is still in hand, which the first click of the next move would
            // otherwise use.
            clickOn("menu_frame");
        }
    });
}

} // namespace
