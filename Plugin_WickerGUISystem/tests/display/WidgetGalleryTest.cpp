/*
 * Shows the widgets together in one window and judges them by counting pixels in boxes. SetUp
 * loads the gallery, joins the viewport to its content, fills the list and runs two frames. The
 * tests then hide widgets one at a time, cover the gallery's place with styled text, or look at
 * the edges where the list and the viewport must cut what they hold. The boxes repeat places from
 * the gallery text as plain numbers, so the two have to be changed together.
 */
#include "support/WidgetTest.h"

#include "Wicker/DebugPanel.h"
#include "Wicker/ScrollableFrame.h"
#include "Wicker/TextListFrame.h"

#include <cstdlib>

using namespace Wicker::GUI;
using Ogre::ColourValue;

namespace {

// A coordinate is a relative part followed by pixels. The gallery places its widgets by pixels
// alone, so the list, for example, spans x from 360 to 560 and y from 60 to 300, as the tests
// assume.
constexpr const char* kGallery = R"(
<Shape name="gallery" factory="Frame">
  <Properties BackgroundEnabled="true" BackgroundColor="0.25 0.3 0.3 1"/>
  <ChildList>
    <Shape name="window" factory="Widget">
      <Properties Position="0,20 0,20" Rectangle="0,0 0,0 0,300 0,300"/>
      <ChildList>
        <Shape name="title" factory="TextFrame">
          <Properties Position="0,12 0,3" Rectangle="0,0 0,0 0,200 0,20" LocalizedTextID="Widgets"
                      FontName="Tahoma" TextColor="1 1 1" BackgroundEnabled="false"/>
        </Shape>
        <Shape name="button" factory="Button">
          <Properties Position="0,16 0,40" Rectangle="0,0 0,0 0,140 0,32" LocalizedTextID="Button"
                      FontName="Univers-14" TextColor="1 1 1" HorzTextAlignment="1" VertTextAlignment="1"/>
        </Shape>
        <Shape name="simple_button" factory="SimpleButton">
          <Properties Position="0,190 0,51" Rectangle="0,0 0,0 0,18 0,18"/>
        </Shape>
        <Shape name="unchecked" factory="Checkbox">
          <Properties Position="0,12 0,96" Rectangle="0,0 0,0 0,260 0,28" LocalizedTextID="Not checked"
                      FontName="Tahoma"/>
        </Shape>
        <Shape name="checked" factory="Checkbox">
          <Properties Position="0,12 0,126" Rectangle="0,0 0,0 0,260 0,28" LocalizedTextID="Checked"
                      FontName="Tahoma" Checked="true"/>
        </Shape>
        <Shape name="slider" factory="Slider">
          <Properties Position="0,24 0,156" Rectangle="0,0 0,0 0,250 0,48" SliderPosition="0.3"/>
        </Shape>
        <Shape name="input" factory="TextInputFrame">
          <Properties Position="0,16 0,230" Rectangle="0,0 0,0 0,266 0,36" LocalizedTextID="Type here"
                      FontName="Univers-14" TextColor="0 0 0" Padding="5"/>
        </Shape>
      </ChildList>
    </Shape>
    <Shape name="list" factory="TextListFrame">
      <Properties Position="0,360 0,60" Rectangle="0,0 0,0 0,200 0,240" FontName="Univers-14" TextColor="1 1 1"
                  BackgroundColor="0 0 0" HorzTextAlignment="1" VertTextAlignment="1"/>
    </Shape>
    <Shape name="viewport" factory="ScrollableFrame">
      <Properties Position="0,620 0,60" Rectangle="0,0 0,0 0,200 0,160"/>
      <ChildList>
        <Shape name="content" factory="TextFrame">
          <Properties Rectangle="0,0 0,0 0,300 0,240" BackgroundColor="0 0 1" EnabledState="0" TextColor="1 1 1"
                      FontName="Veracruz-32" Padding="12"
                      LocalizedTextID="This text is larger than its viewport. Drag it to read all of it."/>
        </Shape>
      </ChildList>
    </Shape>
    <Shape name="slides" factory="SlideShowFrame">
      <Properties Position="0,880 0,60" Rectangle="0,0 0,0 0,72 0,72" BackgroundImageName="CheckboxMark"/>
    </Shape>
  </ChildList>
</Shape>)";

// Has to equal the gallery's BackgroundColor, because the tests take other colours for something
// drawn on top.
const ColourValue kBackdrop(0.25f, 0.3f, 0.3f);

template <class Predicate>
int countPixels(const Box& box, Predicate holdsAt) {
    // Right and bottom are exclusive, so {360, 60, 560, 61} is one row of 200 pixels. The edges
    // are cut to whole unsigned numbers and must not be negative.
    int count = 0;
    for (auto y = static_cast<std::size_t>(box.top); y < static_cast<std::size_t>(box.bottom); ++y) {
        for (auto x = static_cast<std::size_t>(box.left); x < static_cast<std::size_t>(box.right); ++x)
            count += holdsAt(x, y);
    }
    return count;
}

/// How many pixels of the box have another colour.
int countOthers(const Ogre::Image& picture, const Box& box, const ColourValue& colour) {
    // Uses the tolerance of coloursMatch, so tiny rounding errors in a plain area do not count.
    return countPixels(box, [&](std::size_t x, std::size_t y) {
        return !coloursMatch(picture.getColourAt(x, y, 0), colour);
    });
}

int countDifferences(const Ogre::Image& one, const Ogre::Image& other, const Box& box) {
    // Compares exactly, so that even a faint trace of a widget counts.
    return countPixels(box, [&](std::size_t x, std::size_t y) {
        return one.getColourAt(x, y, 0) != other.getColourAt(x, y, 0);
    });
}

class WidgetGalleryTest : public WidgetTest {
protected:
    void SetUp() override {
        options.displayMode = Loom::DisplayMode::Window;
        options.settings["window_size"] = "1024x768";
        WidgetTest::SetUp();

        load(kGallery);
        // Being a child of the viewport is not enough: the content has to be named before it can
        // be dragged there.
        shape<ScrollableFrame>("viewport").setContentFrame(&shape("content"));
        auto& list = shape<TextListFrame>("list");
        for (int i = 0; i < 30; ++i)
            list.addListElement({.stringTableID = "LINE " + std::to_string(i)});
        // The shift makes a line lie across the list's edges, which TheListCutsItsLinesAtItsEdges
        // depends on.
        list.setDesiredFirstDisplayedElementPosition(Loom::UVector2::relative(0, -0.15f)); // by half a line
        frame(0.1f);
        frame(0.1f);
    }
};

/// To look at it, name a picture file in the environment variable WIDGET_GALLERY.
TEST_F(WidgetGalleryTest, EveryWidgetShowsWhereItStands) {
    // The panel is one of the widgets looked up below, so it has to be on the screen before the
    // full picture is taken.
    shapes().getDebugPanel()->setVisible(true);
    step(0.1f);
    if (const char* path = std::getenv("WIDGET_GALLERY"))
        saveScreenshot(path);

    const Ogre::Image all = screenshot();
    for (const char* name : {"window", "title", "button", "simple_button", "unchecked", "checked", "slider",
                             "input", "list", "viewport", "slides", "debug_panel"}) {
        Frame& widget = shape(name);
        const Frame::Corners corners = widget.transformRectangle(widget.getRectangle());
        // One widget is hidden at a time and shown again before the next, so a difference from the
        // full picture comes from that widget. For a parent such as the window, its children
        // vanish with it.
        widget.setVisible(false);
        const Ogre::Image without = screenshot();
        widget.setVisible(true);
        // Looks only inside the widget's own rectangle, taken from two opposite corners, so a
        // widget drawn in the wrong place fails.
        EXPECT_GT(countDifferences(all, without, {corners[0].x, corners[0].y, corners[2].x, corners[2].y}),
                  50)
            << name;
    }
}

/// To look at it, name a picture file in the environment variable TEXT_GALLERY.
TEST_F(WidgetGalleryTest, EveryStyleOfTextShowsWithinItsFrame) {
    std::string text = "Plain words that wrap <img image=CheckboxMark padding=2> round a picture, "
                       "<fx type=color color=FFFFD040>color</fx>";
    for (const std::string type : {"x", "y", "x_jump", "y_jump", "x_jump_neg", "y_jump_neg", "noise"})
        text += " <fx type=anim_" + type + " amplitude=2 offsetFactor=0.2>" + type + "</fx>";

    std::vector<Box> boxes;
    for (int i = 0; i < 12; ++i) {
        // Four columns and three rows. Frames of 240 stand 252 apart, which leaves gaps of 12; the
        // last one starts at 12 + 3 * 252 = 768 and 12 + 2 * 252 = 516 and ends at (1008, 756),
        // inside the window of 1024 by 768.
        const int column = i % 4;
        const int row = i / 4;
        const auto left = static_cast<float>(12 + 252 * column);
        const auto top = static_cast<float>(12 + 252 * row);
        boxes.push_back({left, top, left + 240, top + 240});

        auto& label =
            make<TextFrame>("TextFrame", "text" + std::to_string(i),
                            at(left, top, 240, 240) + "FontName='Univers-14' TextColor='1 1 1' Padding='8'");
        label.setBackgroundColor(kBackdrop);
        // The column picks the horizontal alignment and the row the vertical one. The outline mode
        // is shifted by one from row to row, so it meets other alignments: column 3 has mode 3 in
        // row 0 but mode 0 in row 1.
        label.setHorzTextAlignment(static_cast<eHorizontalAlignment>(column));
        label.setVertTextAlignment(static_cast<eVerticalAlignment>(row));
        label.setOutlineMode(static_cast<eOutlineMode>((column + row) % 4));
        label.setText(text);
    }
    // Without the gallery the gaps between the labels are black, which the last check needs.
    shape("gallery").setVisible(false);
    if (const char* path = std::getenv("TEXT_GALLERY"))
        saveScreenshot(path);

    const Ogre::Image picture = screenshot();
    for (const Box& box : boxes)
        EXPECT_GT(countOthers(picture, box, kBackdrop), 1000) << box;
    // The twelve frames hold 691200 pixels. More pixels that are not black would mean that text
    // has spilled into the gaps.
    EXPECT_LE(countOthers(picture, {0, 0, 1024, 768}, ColourValue::Black), 12 * 240 * 240);
}

TEST_F(WidgetGalleryTest, TheListCutsItsLinesAtItsEdges) {
    const Ogre::Image picture = screenshot();
    // The first and last rows inside the list must already contain parts of letters, which shows
    // that lines are cut there and do not merely stop short of the edge.
    EXPECT_GT(countOthers(picture, {360, 60, 560, 61}, ColourValue::Black), 0);
    EXPECT_GT(countOthers(picture, {360, 299, 560, 300}, ColourValue::Black), 0);
    // The 40 rows above and below the list must be bare backdrop, so nothing of the cut lines
    // sticks out.
    EXPECT_EQ(countOthers(picture, {360, 20, 560, 60}, kBackdrop), 0);
    EXPECT_EQ(countOthers(picture, {360, 300, 560, 340}, kBackdrop), 0);
}

TEST_F(WidgetGalleryTest, TheViewportCutsItsDraggedContentOnAllSides) {
    // Without its text the content is plain blue, so a single colour tells content from backdrop.
    shape<TextFrame>("content").setTextEnabled(false);
    moveMouse(700, 150);
    press();
    // The drag of 40 pixels left and up moves the content from (620, 60) to (580, 20). At 300 by
    // 240 it then reaches (880, 260) and extends beyond the viewport on all four sides.
    moveMouse(660, 110);
    // Gives the content a second to arrive at its new place.
    for (int i = 0; i < 10; ++i)
        frame(0.1f);

    const Ogre::Image picture = screenshot();
    // The content would fill the viewport without the drag too, so the position is what proves
    // that it moved.
    EXPECT_NEAR(shape("content").getDerivedAbsolutePosition().x, 580, 0.1f);
    EXPECT_EQ(countOthers(picture, {620, 60, 820, 220}, ColourValue::Blue), 0);
    // The box reaches around the viewport but stays clear of the list, which ends at 560, and of
    // the slides, which start at 880. Exactly the viewport's 32000 pixels may differ from the
    // backdrop.
    EXPECT_EQ(countOthers(picture, {570, 10, 870, 270}, kBackdrop), 200 * 160);
}

} // namespace
