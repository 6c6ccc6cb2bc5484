/*
 * Feeds short texts to readSteps and checks the kind, the values and the position of the steps it
 * returns, and the exact wording of its errors. No step is played, so neither a file nor the game
 * is needed.
 */
#include "Steps.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using Kind = Step::Kind;

// This name is what `where` and the errors begin with, as in "well.steps:1: ".
std::vector<Step> read(const std::string& text) {
    std::istringstream lines(text);
    return readSteps(lines, "well.steps");
}

TEST(StepsTest, EachStepIsReadWithoutItsCommentOrTheBlanksAroundIt) {
    // One case for each Kind. Among them are a tab before a comment, a carriage return at the end,
    // and blanks before the step's name. Points are given as pairs, which gtest can compare and
    // print.
    const struct {
        const char* line;
        Kind kind;
        std::string text;
        int number;
        std::vector<std::pair<int, int>> points;
    } cases[] = {
        {"scene well_scene.png 2", Kind::Scene, "well_scene.png", 2, {}},
        {"click 768 624           # the bucket", Kind::Click, "", 0, {{768, 624}}},
        {"use 2 512 595", Kind::Use, "", 2, {{512, 595}}},
        {"drag 1166 690 844 664", Kind::Drag, "", 0, {{1166, 690}, {844, 664}}},
        {"message ID_MSG_WELL\t# closes it", Kind::Message, "ID_MSG_WELL", 0, {}},
        {"line ID_WELL_1\r", Kind::Line, "ID_WELL_1", 0, {}},
        {"  wait Cutscene 'cs_well' ended   # the slide is over",
         Kind::Wait,
         "Cutscene 'cs_well' ended",
         0,
         {}},
        {"answer 3  # 'Ask about the rope'", Kind::Answer, "", 3, {}},
    };
    for (const auto& c : cases) {
        const std::vector<Step> steps = read(c.line);
        // An assertion that ends the test, since steps[0] is read below.
        ASSERT_EQ(steps.size(), 1u) << c.line;
        EXPECT_EQ(steps[0].kind, c.kind) << c.line;
        EXPECT_EQ(steps[0].text, c.text) << c.line;
        EXPECT_EQ(steps[0].number, c.number) << c.line;
        std::vector<std::pair<int, int>> points;
        for (const Point& point : steps[0].points)
            points.emplace_back(point.x, point.y);
        EXPECT_EQ(points, c.points) << c.line;
        EXPECT_EQ(steps[0].where, "well.steps:1: ");
    }
}

TEST(StepsTest, BlankLinesAndCommentsCountForTheLineNumbers) {
    const std::vector<Step> steps = read("# The well\n\nclick 1 2\n   \nwait Loaded level 'car'\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].where, "well.steps:3: ");
    EXPECT_EQ(steps[1].where, "well.steps:5: ");
}

TEST(StepsTest, AMistakeAnywhereIsNamedByItsLineBeforeAnyStepIsPlayed) {
    // The first case has a good step before the bad one, and still nothing is returned. In the
    // second the comment is cut off before the text is read, which leaves it empty. `drag 1 2 3`
    // fails at its second point, which has an x but no y.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"click 1 2\nclik 3 4", "well.steps:2: no step is called 'clik'"},
        {"wait   # what?", "well.steps:1: 'wait' needs what to wait for"},
        {"answer", "well.steps:1: 'answer' needs the number of an answer, from 1"},
        {"answer 0", "well.steps:1: 'answer' needs the number of an answer, from 1"},
        {"answer second", "well.steps:1: 'answer' needs the number of an answer, from 1"},
        {"use 0 10 10", "well.steps:1: 'use' needs a slot, from 1"},
        {"drag 1 2 3", "well.steps:1: 'drag' needs a pixel, as x y"},
        {"scene well_scene.png", "well.steps:1: 'scene' needs a picture and a number of lines"},
    };
    for (const auto& c : cases) {
        try {
            read(c.text);
            // Reached when read() returns, which means that the mistake went unnoticed.
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}

} // namespace
