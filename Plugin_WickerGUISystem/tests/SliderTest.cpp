/*
 * Drives a slider with cursor, buttons and properties and checks its position, its reported values
 * and its quads. The fixed geometry turns pixels into positions: on the unscaled 200 pixel track,
 * 50 pixels are a quarter. Most tests grab the thumb at a known x, move the cursor and compare the
 * result, and those that look at the thumb's image draw a frame first, because the image is chosen
 * during drawing.
 */
#include "support/WidgetTest.h"

#include "Wicker/Slider.h"

#include <gmock/gmock.h>

using namespace Wicker::GUI;
using testing::ElementsAre;

namespace {

/// The track runs from x = 100 to 300, and the thumb starts in its middle.
class SliderTest : public WidgetTest {
protected:
    // This height lies within both the track (125 to 139) and the thumb (120 to 144), so x alone
    // decides which of them is hit.
    static constexpr float kThumbY = 130;

    Slider& makeSlider(const std::string& properties = "") {
        auto& slider = make<Slider>("Slider", "slider", at(100, 100, 200, 50) + properties);
        // Draws once, so that the parts are in place before a test aims at them.
        frame();
        return slider;
    }

    void grab(float x) {
        moveMouse(x, kThumbY);
        press();
    }
};

TEST_F(SliderTest, EverySetPositionIsClampedAndReportedAsAValue) {
    Slider& slider = makeSlider("MinValue='100' MaxValue='200'");
    ValueLog<float> values(slider, Slider::EventSliderValueChanged);

    for (const float position : {1.7f, 0.25f, 0.25f, -3.0f})
        slider.setSliderPosition(position);
    // Positions are clamped to 0 and 1 and then mapped to the value range: 1.7 becomes 1 and
    // reports 200, 0.25 reports 100 + 0.25 * 100 = 125. Setting the same position again reports it
    // again.
    EXPECT_THAT(values.take(), ElementsAre(200, 125, 125, 100));

    slider.set("SliderPosition", "0.256");
    // The value 125.6 is rounded, not cut off.
    EXPECT_EQ(slider.getCurrentValueInt(), 126);
}

TEST_F(SliderTest, TheVeryFirstFrameShowsTheTrackAndTheThumbCentredOnItsPosition) {
    // Made directly, because makeSlider() would already have drawn a frame. The thumb is 24 pixels
    // wide and centred on 100 + 0.25 * 200 = 150, so it spans 138 to 162.
    make("Slider", "slider", at(100, 100, 200, 50) + "SliderPosition='0.25'");

    std::vector<Box> boxes;
    std::ranges::transform(quads(), std::back_inserter(boxes), &Quad::box);
    EXPECT_THAT(boxes, ElementsAre(Box{100, 125, 108, 139}, Box{108, 125, 292, 139}, Box{292, 125, 300, 139},
                                   Box{138, 120, 162, 144}));
}

TEST_F(SliderTest, ADragLastsUntilTheReleaseWhereverTheCursorGoes) {
    Slider& slider = makeSlider();
    addChildBehindParts(slider);
    ValueLog<float> values(slider, Slider::EventSliderValueChanged);

    grab(200);
    moveMouse(250, kThumbY);
    // Far below the slider the drag still counts, and only x matters: 100 pixels to the left take
    // the position from 0.75 to 0.25.
    moveMouse(150, 600);
    frame();
    moveMouse(900, 700);
    release();
    moveMouse(200, kThumbY);
    // Neither the press, the release nor the move after it reports a value. The move to x = 900 is
    // clamped to 1.
    EXPECT_THAT(values.take(), ElementsAre(0.75f, 0.25f, 1));
}

TEST_F(SliderTest, TheThumbCanBeTakenWhereItOverhangsTheTrack) {
    Slider& slider = makeSlider("SliderPosition='1'");
    // At position 1 the thumb reaches from 288 to 312, beyond the track's end at 300. It is held 8
    // pixels off its centre and keeps that offset, so moving back by 100 pixels gives exactly 0.5.
    grab(308);
    moveMouse(208, kThumbY);
    EXPECT_EQ(slider.getSliderPosition(), 0.5f);
}

TEST_F(SliderTest, APressBesideTheThumbStartsNoDrag) {
    Slider& slider = makeSlider();
    grab(120);
    // Passing over the thumb with the button held must not pick it up; only a press on the thumb
    // itself does.
    moveMouse(200, kThumbY);
    moveMouse(220, kThumbY);
    EXPECT_EQ(slider.getSliderPosition(), 0.5f);
}

TEST_F(SliderTest, WithAStepADragSnapsDownAndRemembersItsOvershoot) {
    Slider& slider = makeSlider("StepSize='0.25'");
    // The position is worked out from the whole way since the press and then rounded down to a
    // step: x = 240 means 0.7 and gives 0.5. At x = 500 the raw position is 2, shown as 1. Coming
    // back to 320 it is 1.1 and still shown as 1, and 290 means 0.95, hence 0.75.
    const struct {
        float x;
        float position;
    } drags[] = {{240, 0.5f}, {255, 0.75f}, {195, 0.25f}, {500, 1}, {320, 1}, {290, 0.75f}};

    grab(200);
    for (const auto& drag : drags) {
        moveMouse(drag.x, kThumbY);
        EXPECT_EQ(slider.getSliderPosition(), drag.position) << drag.x;
    }
}

TEST_F(SliderTest, TheThumbFollowsTheCursorOnAScaledSlider) {
    Slider& slider = makeSlider("Scale='2 1'");
    grab(300);
    // The doubled scale makes the track 400 pixels long, so 100 pixels are a quarter and not a
    // half.
    moveMouse(400, kThumbY);
    EXPECT_FLOAT_EQ(slider.getSliderPosition(), 0.75f);
}

TEST_F(SliderTest, TheThumbLightsUpUnderTheCursor) {
    const Frame& thumb = part(makeSlider(), "slider_thumb");
    // The thumb is visited twice, so the image must change in both directions, and leaving it for
    // the track counts as much as leaving the slider.
    const struct {
        float x;
        const char* image;
    } cases[] = {{200, "SliderThumbHover"},
                 {120, "SliderThumbNormal"},
                 {200, "SliderThumbHover"},
                 {900, "SliderThumbNormal"}};
    for (const auto& c : cases) {
        moveMouse(c.x, kThumbY);
        frame();
        EXPECT_EQ(thumb.getBackgroundImageName(), c.image) << c.x;
    }
}

TEST_F(SliderTest, ACursorThatRestsOnItRedrawsNothing) {
    makeSlider();
    for (const float x : {200.0f, 120.0f}) { // the thumb, the track
        moveMouse(x, kThumbY);
        frame();
        frame();                           // the one before chose the thumb's image as it drew
        gui().setCheckCachedFrames(false); // which rebuilds every frame that it checks
        const std::uint32_t rebuilds = gui()._getRebuildCount();
        step(0.5f);
        EXPECT_EQ(gui()._getRebuildCount(), rebuilds) << x;
        gui().setCheckCachedFrames(true);
    }
}

TEST_F(SliderTest, ItsKeysMoveItByATwentiethWhateverTheStep) {
    Slider& slider = makeSlider("StepSize='0.25'");
    click(120, kThumbY, Loom::KeyCode::MouseRight);
    // The right button takes off 0.05. Snapping to the step would have given 0.25 instead.
    EXPECT_FLOAT_EQ(slider.getSliderPosition(), 0.45f);

    mapKey(Loom::KeyCode::MouseMiddle, Slider::KeyIncrease);
    // From here a twentieth more would be 1.03, which has to be clamped to 1.
    slider.setSliderPosition(0.98f);
    click(Loom::KeyCode::MouseMiddle);
    EXPECT_EQ(slider.getSliderPosition(), 1);
}

TEST_F(SliderTest, AHandlerMayDestroyIt) {
    // The slider disappears while it is still handling the click that changed its value.
    destroyOn(makeSlider(), Slider::EventSliderValueChanged);
    click(200, kThumbY, Loom::KeyCode::MouseRight);
    EXPECT_FALSE(shapes().has("slider"));
}

} // namespace
