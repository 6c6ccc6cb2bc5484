/*
 * Checks a checkbox by clicking at fixed points and reading its state events, the images of its
 * parts and the quads it draws. The tests share one checkbox rectangle, to which the click points
 * are matched. They cover which calls report a change, which area reacts to the mouse, the layout
 * of the first frame, and destruction from inside a handler.
 */
#include "support/WidgetTest.h"

#include "Wicker/Checkbox.h"

#include <gmock/gmock.h>

using namespace Wicker::GUI;
using testing::ElementsAre;

namespace {

class CheckboxTest : public WidgetTest {
protected:
    // The checkbox covers 100 to 300 across and 100 to 140 down. Its box is drawn from 105, 111 to
    // 123, 129, so this point is the box's centre.
    const Ogre::Vector2 kOnBox{114, 120};
    const Ogre::Vector2 kOnLabel{200, 120};
    const Ogre::Vector2 kOutside{600, 600};

    Checkbox& makeCheckbox() {
        auto& checkbox = make<Checkbox>("Checkbox", "checkbox", at(100, 100, 200, 40));
        addChildBehindParts(checkbox);
        return checkbox;
    }
};

TEST_F(CheckboxTest, OnlyAChangeOfStateIsReported) {
    Checkbox& checkbox = makeCheckbox();
    ValueLog<int> states(checkbox, Checkbox::EventCheckStateChanged);

    // The checkbox starts unchecked, so this call and the later setChecked(true) change nothing
    // and stay silent. Only the toggle (1) and the property (0) report.
    checkbox.setChecked(false);
    checkbox.toggle();
    checkbox.setChecked(true);
    checkbox.set("Checked", "false");
    EXPECT_THAT(states.take(), ElementsAre(1, 0));
}

TEST_F(CheckboxTest, TheHoverAreaDecidesWhereItLightsUpAndToggles) {
    Checkbox& checkbox = makeCheckbox();
    ValueLog<int> states(checkbox, Checkbox::EventCheckStateChanged);
    const struct {
        const char* area;
        Ogre::Vector2 point;
        bool answers;
    } cases[] = {
        {"Frame", kOnBox, true},      {"Frame", kOnLabel, true},    {"Frame", kOutside, false},
        {"BoxOnly", kOnBox, true},    {"BoxOnly", kOutside, false}, {"BoxOnly", kOnBox, true},
        {"BoxOnly", kOnLabel, false},
    };

    // One checkbox goes through all cases in turn, so the box must also lose its hover image again
    // when the mouse leaves it.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area << ' ' << c.point);
        checkbox.set("HoverArea", c.area);
        // The right button must not toggle: if it did, an answering case would log two changes
        // instead of one.
        click(c.point, Loom::KeyCode::MouseRight);
        click(c.point);
        frame();
        EXPECT_EQ(states.take().size(), c.answers ? 1u : 0u);
        EXPECT_EQ(part(checkbox, "checkbox_box").getBackgroundImageName(),
                  c.answers ? "CheckboxHover" : "CheckboxNormal");
    }
}

TEST_F(CheckboxTest, TheVeryFirstFrameShowsLabelBoxAndMarkInTheirPlaces) {
    make("Checkbox", "checkbox",
         at(100, 100, 200, 40) + "Checked='true' LocalizedTextID='H' FontName='Tahoma'");

    const std::vector<Quad> drawn = quads();
    ASSERT_EQ(drawn.size(), 3u);
    // The label starts about 2 pixels past the box's right edge at 123; the tolerance leaves room
    // for the first glyph's own offset.
    EXPECT_NEAR(drawn[0].box.left, 125, 3);
    EXPECT_EQ(drawn[1].box, (Box{105, 111, 123, 129}));
    // The mark lies exactly over the box, so only the texels tell the two apart.
    EXPECT_EQ(drawn[2].box, drawn[1].box);
    EXPECT_NE(drawn[2].texels, drawn[1].texels);
}

TEST_F(CheckboxTest, AHandlerMayDestroyItFromAClickOnTheBox) {
    Checkbox& checkbox = makeCheckbox();
    checkbox.setHoverArea(Checkbox::eHoverArea::BoxOnly);
    destroyOn(checkbox, Checkbox::EventCheckStateChanged);

    click(kOnBox);
    // The checkbox is destroyed while its click is still being handled; this frame shows that
    // nothing goes on using it.
    frame();
    EXPECT_FALSE(shapes().has("checkbox"));
}

} // namespace
