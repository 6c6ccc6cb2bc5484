#include "support/WidgetTest.h"

#include "Wicker/TextListFrame.h"

#include <gmock/gmock.h>

using namespace Wicker::GUI;
using Loom::UVector2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Lines of 30 pixels from y = 100 down, with the entries "0", "1" ... "19".
class TextListFrameTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        list = &make<TextListFrame>("TextListFrame", "list", at(100, 100, 200, 300) + "TextColor='1 0 0 1'");
        // Runs before the handler is connected, so nothing that happens while the list is filled
        // counts as an arrival.
        fill(20);
        on(*list, TextListFrame::EventDesiredPositionReached, [this] { ++arrivals; });
    }

    void fill(int count) {
        list->clearElementList();
        for (int i = 0; i < count; ++i)
            list->addListElement({.stringTableID = std::to_string(i)});
        list->setScrollSpeed(1);
        scrollBy(0);
        frame();
    }

    void scrollBy(float lines) {
        // Moving on to later entries lowers the position, hence the minus. The new target builds
        // on the old target, not on the current position, so calls made during a scroll add up.
        list->setDesiredFirstDisplayedElementPosition(list->getDesiredFirstDisplayedElementPosition() -
                                                      UVector2::relative(0, 0.1f * lines));
    }

    TextFrame& line(int index) {
        return dynamic_cast<TextFrame&>(part(*list, "list_element_" + std::to_string(index)));
    }

    /// The text of the line that covers this height of the screen.
    std::string textAt(float y) {
        // Twelve lines of 30 cover the 300 pixels of the list and one line beyond either edge. The
        // top pixel of a line belongs to it, the bottom one to the next.
        for (int i = 0; i < 12; ++i) {
            const float top = line(i).getDerivedAbsolutePosition().y;
            if (y >= top && y < top + 30)
                return line(i).getText();
        }
        return "";
    }

    TextListFrame* list = nullptr;
    int arrivals = 0;
};

TEST_F(TextListFrameTest, ScrollsAtItsSpeedAndReportsTheArrivalOnce) {
    addChildBehindParts(*list);
    EXPECT_EQ(textAt(115), "0");

    // Seven lines are 0.7 of the height. At speed 1, 0.4 seconds cover 0.4 of it, so entry 4 is at
    // the top; the rest fits into the next step.
    scrollBy(7);
    step(0.4f);
    EXPECT_EQ(textAt(115), "4");
    EXPECT_EQ(arrivals, 0);
    step(1);
    EXPECT_EQ(textAt(115), "7");
    EXPECT_EQ(textAt(385), "16");
    // After seven lines the position is back at -0.1 instead of -0.8, because it is wound back as
    // the lines are reused.
    EXPECT_NEAR(list->getFirstDisplayedElementPosition().y.scale, -0.1f, 1e-4);
    EXPECT_EQ(arrivals, 1);

    scrollBy(-5);
    step(1);
    EXPECT_EQ(textAt(115), "2");
    EXPECT_EQ(arrivals, 2);
}

TEST_F(TextListFrameTest, EntriesRollInFromBelowTheList) {
    list->setFirstDisplayedElementPosition(UVector2::relative(0, 1));
    scrollBy(0);
    step(0.6f);
    EXPECT_EQ(textAt(265), "0");
}

TEST_F(TextListFrameTest, AnArrivalHandlerMayScrollOnOrDestroyTheList) {
    // The counter from SetUp() has already run for this arrival. The first two calls scroll on and
    // the third destroys the list, after which the pointer must not be used; the test then asks by
    // name.
    on(*list, TextListFrame::EventDesiredPositionReached, [this] {
        if (arrivals < 3)
            scrollBy(1);
        else
            shapes().destroyShape(*list);
    });
    scrollBy(1);
    step(1);
    EXPECT_EQ(arrivals, 3);
    EXPECT_FALSE(shapes().has("list"));
}

TEST_F(TextListFrameTest, StandsStillWhileTheRootSheetChanges) {
    shapes().getRootSheet()->setOutTransitionDuration(1);
    shapes().performTransitionToRootSheet(&make<Sheet>("Sheet", "next"));
    scrollBy(5);
    // Half of the transition has passed, and the position is still the one at rest.
    step(0.5f);
    EXPECT_EQ(list->getFirstDisplayedElementPosition(), UVector2::relative(0, -0.1f));
}

TEST_F(TextListFrameTest, ArrivesWhateverTheHeightOfALine) {
    // Heights that cannot be divided by sensibly. The scroll of 0.3 still has to end within the
    // half second, and be reported once.
    for (const float height : {0.0f, -0.1f, 1e-30f}) {
        arrivals = 0;
        list->setListElementSize({{1, 0}, {height, 0}});
        scrollBy(3);
        step(0.5f);
        EXPECT_EQ(arrivals, 1) << height;
    }
}

TEST_F(TextListFrameTest, AnEntryTakesFromTheListWhatItsFlagsDoNotClaim) {
    using Entry = TextListFrame::ListEntry;
    list->setFontName("Trajan_Pro");
    *list->getListElement(0) = {"a", Ogre::ColourValue::Blue, "Tahoma", 2,
                                Entry::OwnColor | Entry::OwnFontScale};
    *list->getListElement(1) = {"b", Ogre::ColourValue::Blue, "Tahoma", 2, Entry::OwnFont};
    // Entries were changed through pointers; asking for the same position again and drawing a
    // frame brings the changes into the lines.
    scrollBy(0);
    frame();

    const auto style = [&](int i) {
        return std::tuple(line(i).getTextColor(), line(i).getFontName(), line(i).getFontScale());
    };
    // Entry 0 claims colour and scale and takes the font of the list; entry 1 claims just its
    // font.
    EXPECT_EQ(style(1), std::tuple(Ogre::ColourValue::Blue, Loom::ObjectName("Trajan_Pro"), 2.0f));
    EXPECT_EQ(style(2), std::tuple(Ogre::ColourValue::Red, Loom::ObjectName("Tahoma"), 1.0f));
}

TEST_F(TextListFrameTest, EntriesAreAddressedWithinTheirRangeOnly) {
    for (const int outside : {-1, 20}) {
        EXPECT_EQ(list->getListElement(outside), nullptr);
        EXPECT_FALSE(list->removeListElement(outside));
    }
    EXPECT_TRUE(list->removeListElement(3));
    // Later entries move up by one, so 19 are left and the next one gets index 19.
    EXPECT_EQ(list->getListElement(3)->stringTableID, "4");
    EXPECT_EQ(list->addListElement({}), 19);
}

TEST_F(TextListFrameTest, ReportsTheEntryUnderTheCursor) {
    fill(4);
    ValueLog<int> entered(*list, TextListFrame::EventElementEntered);
    ValueLog<int> left(*list, TextListFrame::EventElementLeft);
    ValueLog<int> clicked(*list, TextListFrame::EventElementClicked);

    // Four entries cover 100 to 220: 145 lies in entry 1, 205 in entry 3 and 300 in none, which
    // still reports that 3 was left.
    click(150, 145);
    click(150, 205);
    click(150, 300); // below the last entry
    moveMouse(150, 115);
    moveMouse(600, 600);
    EXPECT_THAT(entered.take(), ElementsAre(1, 3, 0));
    EXPECT_THAT(left.take(), ElementsAre(1, 3, 0));
    EXPECT_THAT(clicked.take(), ElementsAre(1, 3));
}

TEST_F(TextListFrameTest, ItsKeysScrollByOneLine) {
    mapKey(Loom::KeyCode::Up, TextListFrame::KeyScrollBack);
    mapKey(Loom::KeyCode::Down, TextListFrame::KeyScrollOn);
    click(150, 115);
    for (const Loom::KeyCode code :
         {Loom::KeyCode::Down, Loom::KeyCode::Down, Loom::KeyCode::Down, Loom::KeyCode::Up})
        key(code);
    // Three lines on and one back. That both ends of the first line show entry 2 proves that the
    // list rests on a whole line.
    step(1);
    EXPECT_EQ(textAt(101), "2");
    EXPECT_EQ(textAt(129), "2");
}

TEST_F(TextListFrameTest, RemovedEntriesLeaveTheScreenAtOnce) {
    list->setBackgroundEnabled(false);
    fill(3);
    // Each text is one digit and there is no background, so quads equal entries. The removals
    // below are checked without a frame() or scrollBy() in between.
    EXPECT_EQ(quads().size(), 3u);

    EXPECT_TRUE(list->removeListElement(2));
    EXPECT_EQ(quads().size(), 2u);
    list->clearElementList();
    EXPECT_THAT(quads(), IsEmpty());
}

TEST_F(TextListFrameTest, AClearedListDrawsNoLines) {
    list->setBackgroundEnabled(false);
    list->clearElementList();
    EXPECT_THAT(quads(), IsEmpty());
}

} // namespace
