/*
 * Checks how sheets are laid out, layered and exchanged by driving a running GUI and reading back
 * its quads, events and log. The fixture builds sheets that one frame covers, so the last or first
 * quad drawn tells where a sheet lies. Transition tests install a sheet, request its successor and
 * then advance time in steps of 0.1 seconds, because a change takes place during frames and not in
 * the request. Root and background sheets go through the same kinds of phases, but differ in what
 * an absent or destroyed sheet leads to.
 */
#include "support/ShapeTreeTest.h"

#include "Loom/Interpolator.h"

using namespace Wicker::GUI;
using testing::ElementsAre;
using testing::IsEmpty;
using State = SheetTransition::State;

namespace {

// Scale mode 1 keeps the aspect ratio and fits the sheet into the window. With both alignments at
// 5, the sheet's position is its centre, which the slide and rotation checks rely on.
constexpr const char* kCentred =
    "NativeResolution='1280 960' ScaleMode='1' Alignment='5' PivotAlignment='5' ";

class SheetTest : public ShapeTreeTest {
protected:
    /// With one frame that covers it.
    Sheet& addSheet(const std::string& name, const std::string& properties) {
        Sheet& sheet = make<Sheet>("Sheet", name, properties);
        Frame& cover = addFrame(name + "_cover", {}, &sheet);
        cover.setSize(Loom::UVector2::UNIT_SCALE);
        // Children are placed from the sheet's pivot, so the cover is moved back by the pivot's
        // share of the size. With a centred pivot it starts at minus one half in both directions
        // and its box equals the sheet's.
        cover.setPosition(Loom::UVector2::relative(-getAlignmentFractions(sheet.getPivotAlignment())));
        return sheet;
    }

    // One duration serves both phases, and type 0 means that a phase has no effect of its own.
    Sheet& addPage(const std::string& name, unsigned inType, unsigned outType, float seconds = 0.4f) {
        Sheet& sheet = addSheet(name, kCentred);
        sheet.setInTransitionType(inType);
        sheet.setOutTransitionType(outType);
        sheet.setInTransitionDuration(seconds);
        sheet.setOutTransitionDuration(seconds);
        return sheet;
    }

    void frames(int count) {
        while (count-- > 0)
            frame(0.1f);
    }

    static std::string root() { return nameOf(shapes().getRootSheet()); }
};

TEST_F(SheetTest, ASheetIsLaidOutByItsScaleModeAndAlignment) {
    // For the centred sheet in a 1600 x 900 window the scale is min(1600 / 1280, 900 / 960) =
    // 0.9375. That gives 1200 x 900 and leaves 200 pixels on either side. Mode 0 stretches each
    // axis by itself, and mode 2 keeps 1280 x 960, so the top lies at (900 - 960) / 2 = -30. In
    // the last case the position 700, 450 is in unscaled window pixels: 700 - 600 gives the left
    // edge 100.
    const struct {
        std::string properties;
        Box box;
    } cases[] = {
        {"ScaleMode='1'", {0, 0, 1600, 900}},
        {"NativeResolution='1280 960' ScaleMode='0' Alignment='5'", {0, 0, 1600, 900}},
        {kCentred, {200, 0, 1400, 900}},
        {"NativeResolution='1280 960' ScaleMode='1' Alignment='3'", {400, 0, 1600, 900}},
        {"NativeResolution='800 200' ScaleMode='1' Alignment='7'", {0, 500, 1600, 900}},
        {"NativeResolution='1280 960' ScaleMode='2' Alignment='5' PivotAlignment='5'", {160, -30, 1440, 930}},
        {"NativeResolution='1280 960' ScaleMode='1' PivotAlignment='5' Position='0,700 0,450'",
         {100, 0, 1300, 900}},
    };
    for (const auto& c : cases) {
        // Each sheet is made at one window size and measured at another, so its box proves that
        // the layout follows a resize.
        resize(1000, 1000);
        shapes().setRootSheet(&addSheet("page", c.properties));
        resize(1600, 900);
        EXPECT_EQ(quads().back().box, c.box) << c.properties;
        // The name must be free again before the next case makes its own page.
        shapes().destroy("page");
    }
}

TEST_F(SheetTest, ASheetMadeInALargeWindowKeepsItsNativeSize) {
    resize(1281, 960);
    EXPECT_EQ(addSheet("scaled", kCentred).getScaleMode(), Sheet::eScaleMode::ScaleToFit);
    // One more pixel of height makes the window larger than 1280 x 960 in both directions. Only
    // then does the new sheet drop the scale mode that its properties ask for; being wider alone
    // is not enough.
    resize(1281, 961);
    EXPECT_EQ(addSheet("native", kCentred).getScaleMode(), Sheet::eScaleMode::None);
}

TEST_F(SheetTest, WithCentredDefaultsWindowsGetAParentAtTheSheetsCorner) {
    EXPECT_FALSE(shapes().has("gui_window_parent"));
    // The defaults have to be in place before the GUI starts, so the running one is stopped and
    // another is started under the changed values.
    stop();
    const Loom::ScopedValue resolution(Sheet::DefaultNativeResolution, Ogre::Vector2(960, 960));
    const Loom::ScopedValue alignment(Sheet::DefaultAlignment, eAlignment::Center);
    const Loom::ScopedValue pivot(Sheet::DefaultPivotAlignment, eAlignment::Center);
    const Loom::ScopedValue scaleMode(Sheet::DefaultScaleMode, Sheet::eScaleMode::ScaleToFit);
    startGui();

    addFrame("window", {0, 0, 10, 10}, &shape("gui_window_parent"));
    // A 960 x 960 sheet centred in the 1280 x 960 window starts at x = 160. The window at 0, 0
    // lands there, so its parent's origin is the sheet's corner and not its centred pivot.
    EXPECT_EQ(quads().back().box, (Box{160, 0, 170, 10}));
}

TEST_F(SheetTest, BordersCoverTheMarginsOfANarrowRootSheet) {
    shapes().setRootSheet(&addSheet("page", kCentred));
    shapes().setBorderFramesVisible(true);
    // The sheet fills the 1280 x 960 window exactly, so there is no margin and only its cover is
    // drawn.
    EXPECT_EQ(quads().size(), 1u);

    resize(1600, 900);
    const std::vector<Quad> drawn = quads();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].box, (Box{0, 0, 200, 900}));
    EXPECT_EQ(drawn[2].box, (Box{1400, 0, 1600, 900}));
    EXPECT_EQ(drawn[2].argb, 0xFF000000);

    shapes().setBorderFramesVisible(false);
    EXPECT_EQ(quads().size(), 1u);
    // The window changes while the borders are hidden. Shown again, they must fit the new margins:
    // (1800 - 1200) / 2 = 300 pixels each.
    resize(1800, 900);
    EXPECT_EQ(quads().size(), 1u);
    shapes().setBorderFramesVisible(true);
    EXPECT_EQ(quads().back().box, (Box{1500, 0, 1800, 900}));
}

TEST_F(SheetTest, TheBackgroundIsDrawnFirstAndNeverHitAndADepthWindowCutsBoth) {
    shapes().setBackgroundSheet(&addSheet("back", ""));
    // Depth 10 lies between those of the root's frames, so the background's place at the front of
    // the quads can't come from sorting all depths together.
    shape("back_cover").setDepth(10);
    addFrame("a", {0, 0, 1, 1}).setDepth(21);
    addFrame("b", {0, 0, 2, 2}).setDepth(20);
    addFrame("c", {0, 0, 3, 3}).setDepth(9);

    EXPECT_EQ(quads().front().box, (Box{0, 0, 1280, 960}));
    // Only the background's cover lies under this point, as the other frames end within 3 pixels
    // of the corner.
    moveMouse(500, 500);
    EXPECT_EQ(hovered(), "none");
    // Both ends of the window count: depths 10 and 20 are drawn, 9 and 21 are left out.
    gui().renderGUI(0, System::UpdateShapes::No, 10, 20);
    EXPECT_EQ(gui().getCurrentVertexCount(), 2 * kVerticesPerQuad);
}

TEST_F(SheetTest, TheOldRootGoesOutBeforeTheNewComesIn) {
    Sheet& old = addPage("old", 0, Sheet::Fade, 0.35f);
    Sheet& next = addPage("next", Sheet::Fade, 0, 0.15f);
    shapes().setRootSheet(&old);
    frame();
    // The click activates the old cover and leaves the cursor on it, so the transition has
    // something to deactivate and to leave.
    click(10, 10);
    watch(shape("old_cover"), {Shape::EventLeft, Shape::EventDeactivated});
    watch(shapes(), {ShapeManager::EventRootSheetChanged});

    shapes().performTransitionToRootSheet(&next);
    EXPECT_THAT(takeTrace(), ElementsAre("old_cover Left", "old_cover Deactivated"));
    // After 0.3 of 0.35 seconds the old sheet is still the root. The fourth frame passes the end
    // and makes the exchange.
    frames(3);
    EXPECT_EQ(root(), "old");
    frames(1);
    EXPECT_THAT(takeTrace(), ElementsAre("old_cover Left", "RootSheetChanged next"));
    EXPECT_EQ(old.getAlpha(), 0);
    // The 0.05 seconds by which the out phase was overrun are not credited to the next phase: the
    // new sheet starts at alpha 0, and it stays disabled until its own phase is over.
    EXPECT_EQ(next.getAlpha(), 0);
    EXPECT_EQ(next.getEnabledState(), Shape::eEnabledState::Disabled);

    frames(2);
    EXPECT_EQ(shapes().getRootSheetTransitionState(), State::Idle);
    EXPECT_EQ(next.getAlpha(), 1);
    EXPECT_EQ(next.getEnabledState(), Shape::eEnabledState::Enabled);
    EXPECT_EQ(LogWatch::count("Root sheet changed to 'next'"), 1);
    EXPECT_EQ(LogWatch::count("Root sheet transition to 'next' finished"), 1);
}

TEST_F(SheetTest, EachTransitionTypeMovesItsOwnWay) {
    struct Look {
        float alpha = 1;
        float scale = 1;
        float x = 640;
        float y = 480;
        float turns = 0;
    };
    // Scales that run between 0 and 1 are eased, so their expected values come from the
    // interpolator. The other effects advance linearly.
    const auto eased = [](float x) {
        return Loom::Interpolator::getInterpolationFactor(Loom::Easing::InOut, x);
    };
    // A quarter of the way through each phase.
    const struct {
        unsigned type;
        Look in;
        Look out;
    } cases[] = {
        {Sheet::Fade, {.alpha = 0.25f}, {.alpha = 0.75f}},
        {Sheet::Shrink, {.scale = 4}, {.scale = eased(0.75f)}},
        {Sheet::Grow, {.scale = eased(0.25f)}, {.scale = 2}},
        {Sheet::RotateCCW, {.turns = 0.5f}, {.turns = 0.5f}},
        {Sheet::RotateCW, {.turns = -0.5f}, {.turns = -0.5f}},
        {Sheet::SlideLeft, {.x = -320}, {.x = 320}},
        {Sheet::SlideRight, {.x = 1600}, {.x = 960}},
        {Sheet::SlideTop, {.y = -240}, {.y = 240}},
        {Sheet::SlideBottom | Sheet::Fade, {.alpha = 0.25f, .y = 1200}, {.alpha = 0.75f, .y = 720}},
        {Sheet::Custom, {}, {}},
    };
    const auto expectLook = [](const Sheet& sheet, const Look& look) {
        EXPECT_NEAR(sheet.getAlpha(), look.alpha, 1e-4);
        EXPECT_THAT(sheet.getScale(), IsAt(look.scale, look.scale));
        EXPECT_THAT(sheet.getDerivedAbsolutePosition(), IsAt(look.x, look.y));
        EXPECT_NEAR(sheet.getRotation().valueDegrees() / 360, look.turns, 1e-4);
    };

    // Without effects or duration, this partner takes up no frame, so the first step already
    // belongs to the page's own phase.
    Sheet& plain = addPage("plain", 0, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Sheet& page = addPage("page", c.type, c.type);
        shapes().setRootSheet(&plain);
        shapes().performTransitionToRootSheet(&page);
        frames(1);
        expectLook(page, c.in);
        frames(5);
        // The sheet has to end at its normal look whatever moved it, including a rotation back at
        // 0 and not at two full turns.
        expectLook(page, {});
        shapes().performTransitionToRootSheet(&plain);
        frames(1);
        expectLook(page, c.out);
        frames(5);
        shapes().destroy("page");
    }
}

TEST_F(SheetTest, APhaseWithoutDurationIsShownAtItsEnd) {
    shapes().setRootSheet(&addPage("old", 0, Sheet::Grow, 0));
    shapes().performTransitionToRootSheet(&addPage("next", Sheet::Grow | Sheet::SlideLeft, 0, 0));
    // A frame of no length is enough to run both empty phases. The old sheet keeps its final scale
    // of 5, and the new one is at full size and in place.
    frame(0);
    EXPECT_THAT(shape("old").getScale(), IsAt(5, 5));
    EXPECT_EQ(quads().back().box, (Box{0, 0, 1280, 960}));
    EXPECT_EQ(shapes().getRootSheetTransitionState(), State::Idle);
}

TEST_F(SheetTest, TheBackgroundIsTakenAwayOnlyThroughAnOutTransition) {
    shapes().performTransitionToBackgroundSheet(&addPage("still", 0, 0));
    // The sheet has no out transition, so asking for no background leaves it where it is, however
    // long one waits.
    shapes().performTransitionToBackgroundSheet(nullptr);
    frames(10);
    EXPECT_EQ(nameOf(shapes().getBackgroundSheet()), "still");

    watch(shapes(), {ShapeManager::EventBackgroundSheetChanged});
    shapes().performTransitionToBackgroundSheet(&addPage("first", Sheet::Fade, Sheet::Fade));
    // One second leaves room for two phases of 0.4 seconds, the old sheet's way out and the new
    // one's way in.
    frames(10);
    shapes().performTransitionToBackgroundSheet(&addPage("second", Sheet::Fade, Sheet::Fade));
    frames(10);
    EXPECT_EQ(shape("second").getAlpha(), 1);
    shapes().performTransitionToBackgroundSheet(nullptr);
    frames(10);
    EXPECT_EQ(shapes().getBackgroundSheet(), nullptr);
    // Taking the background away raises no change event; only the two arrivals are reported.
    EXPECT_THAT(takeTrace(), ElementsAre("BackgroundSheetChanged first", "BackgroundSheetChanged second"));
}

TEST_F(SheetTest, TheOldRootComesBackWhenTheNextIsDestroyedOnTheWay) {
    shapes().setRootSheet(&addPage("old", Sheet::Fade, Sheet::Fade));
    shapes().performTransitionToRootSheet(&addPage("next", Sheet::Fade, 0));
    frames(1);
    // The old root is already fading at this point. With its successor gone it has to return to
    // full alpha and be enabled again, or the GUI would be left with a faded root.
    shapes().destroy("next");
    frames(10);

    EXPECT_EQ(root(), "old");
    EXPECT_EQ(shape("old").getAlpha(), 1);
    EXPECT_EQ(shape("old").getEnabledState(), Shape::eEnabledState::Enabled);
}

TEST_F(SheetTest, ABackgroundChangeGoesOnWhicheverOfItsSheetsIsDestroyedOnTheWay) {
    shapes().setBackgroundSheet(&addPage("back", 0, Sheet::Fade));
    shapes().performTransitionToBackgroundSheet(&addPage("lost", Sheet::Fade, 0));
    frames(1);
    shapes().destroy("lost");
    frames(10);
    // Unlike a root, a background may be absent, so the old one still goes out and nothing takes
    // its place.
    EXPECT_EQ(shapes().getBackgroundSheet(), nullptr);

    shapes().setBackgroundSheet(&addPage("leaving", 0, Sheet::Fade));
    shapes().performTransitionToBackgroundSheet(&addPage("coming", Sheet::Fade, 0));
    frames(1);
    shapes().destroy("leaving");
    frames(10);
    // Losing the sheet that is on its way out does not stop the other from arriving.
    EXPECT_EQ(nameOf(shapes().getBackgroundSheet()), "coming");
    EXPECT_EQ(shape("coming").getAlpha(), 1);
}

TEST_F(SheetTest, TheFirstSheetQuietlyTakesThePlaceOfADestroyedRoot) {
    addSheet("second", "");
    shapes().setRootSheet(&addSheet("third", ""));
    watch(shapes(), {ShapeManager::EventRootSheetChanged});

    shapes().destroy("third");
    // The replacement is the sheet that stood first, not the one made last, and it comes without a
    // change event.
    EXPECT_EQ(root(), "sheet");
    EXPECT_THAT(takeTrace(), IsEmpty());
    EXPECT_EQ(shapes().getSheetByName("third"), nullptr);
    // A frame of that name exists, but the lookup finds sheets only.
    EXPECT_EQ(shapes().getSheetByName("second_cover"), nullptr);

    // The list has a fixed capacity, so creating a sheet beyond it throws instead of growing the
    // list.
    while (!shapes().getSheetList().full())
        shapes().create("", "Sheet");
    EXPECT_THROW(shapes().create("twentyFifth", "Sheet"), Loom::MemoryAllocationException);
}

} // namespace
