/*
 * Checks how position, size, scale, rotation, alpha, depth and visibility pass down the tree of
 * shapes. Derived values depend on all ancestors, so the tests change one level and look at a
 * lower one, both through its getters and through the quads drawn. Several tests run tables whose
 * rows build on each other: each row changes the same shapes further, so rows can't be reordered
 * or removed alone. Expected boxes are in pixels, and a shape that takes no size from its parent
 * uses the sheet's 1280 x 960.
 */
#include "support/ShapeTreeTest.h"

#include <algorithm>

using namespace Wicker::GUI;
using Loom::UVector2;
using testing::ElementsAre;

namespace {

const Ogre::Radian kQuarterTurn(Ogre::Math::HALF_PI);

using ShapeTransformTest = ShapeTreeTest;

TEST(Matrix2DTest, ShearsThenScalesThenTurnsCounterClockwiseThenMoves) {
    Matrix2D matrix;
    matrix.makeTransform({10, 20}, {2, 3}, kQuarterTurn, {0.5f, 0.25f});

    // (0, 1) is sheared to (0.5, 1), scaled to (1, 3), turned to (3, -1) as y points down, and
    // moved to (13, 19). Any other order gives another point.
    EXPECT_THAT(matrix.transform({0, 1}), IsAt(13, 19));
    EXPECT_THAT(matrix.transform({4, 0}), IsAt(13, 12));
    EXPECT_THAT(*matrix.inverseTransform({13, 12}), IsAt(4, 0));
    // A matrix of zeros maps all points to one, so there is no way back and the result is empty.
    EXPECT_FALSE(Matrix2D::ZERO.inverseTransform({1, 1}));
}

TEST_F(ShapeTransformTest, AChildTakesOnlyWhatItsFlagsNameFromItsParentAndTheRestFromItsSheet) {
    Frame& parent = addFrame("parent", {100, 100, 300, 200});
    parent.setScale(2);
    parent.setAlpha(0.5f);
    Frame& child = addFrame("child", {}, &parent);
    child.setPosition(UVector2::relative(0.5f, 0.5f));
    child.setSize(UVector2::relative(0.1f, 0.1f));

    // With all flags, half of 200 x 100 is scaled by 2 and moved: 100 * 2 + 100 = 300 and 50 * 2 +
    // 100 = 200. With the transform only, the half is of the sheet: 640 * 2 + 100 = 1380. With the
    // size only, neither scale nor move applies, so the child stands at (100, 50).
    const struct {
        unsigned flags;
        Box box;
        std::uint32_t argb;
    } cases[] = {
        {Shape::InheritAll, {300, 200, 340, 220}, 0x7FFFFFFF},
        {Shape::InheritSize, {100, 50, 120, 60}, 0xFFFFFFFF},
        {Shape::InheritTransform, {1380, 1060, 1636, 1252}, 0xFFFFFFFF},
        {Shape::InheritAlpha, {640, 480, 768, 576}, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        child.setInheritFlags(c.flags);
        const Quad quad = quads().back();
        EXPECT_EQ(quad.box, c.box) << c.flags;
        EXPECT_EQ(quad.argb, c.argb) << c.flags;
    }
}

TEST_F(ShapeTransformTest, AChangeAtAnyLevelReachesAllThatLiesBelow) {
    Frame& top = addFrame("top");
    Frame& middle = addFrame("middle", {0, 0, 50, 50}, &top);
    Frame& leaf = addFrame("leaf", {0, 0, 10, 10}, &middle);
    Frame& other = addFrame("other", {500, 500, 600, 600});

    const auto expectLeafAt = [&](float x, float y) {
        // The frame brings the derived values up to date, so every step starts from a tree with no
        // changes pending. A mark that fails to reach the leaf then shows as an old position.
        frame();
        EXPECT_THAT(leaf.getDerivedAbsolutePosition(), IsAt(x, y));
    };
    expectLeafAt(0, 0);
    leaf.move(UVector2::pixels(1, 0));
    expectLeafAt(1, 0);
    top.move(UVector2::pixels(100, 0));
    expectLeafAt(101, 0);
    // Turns the leaf's offset (1, 0) into (0, -1), while middle itself stays at 100.
    middle.rotate(kQuarterTurn);
    expectLeafAt(100, -1);
    leaf.move(UVector2::pixels(1, 0)); // marked before it changes its parent
    other.addChild(&leaf);
    expectLeafAt(502, 500);
    // The overload with a vector adds to the scale and the one with a number multiplies it: 1 + 1
    // = 2, then 2 * 3 = 6. The leaf at offset 2 so comes to 500 + 6 * 2 = 512.
    other.scale(Ogre::Vector2(1, 1));
    other.scale(3.0f);
    expectLeafAt(512, 500);
}

TEST_F(ShapeTransformTest, SizesAreRightWhoeverAsksForATransformFirst) {
    Frame& parent = addFrame("parent");
    Frame& child = addFrame("child", {}, &parent);
    child.setPosition(UVector2::relative(0.5f, 0));
    child.setSize(UVector2::relative(0.5f, 1));
    frame();

    parent.setSize(UVector2::pixels(400, 40));
    // The child is asked before any frame has laid out the new size, and must already use it: half
    // of 400 is 200.
    EXPECT_THAT(child.getTransform().getTranslation(), IsAt(200, 0));
    EXPECT_EQ(quads().back().box, (Box{200, 0, 400, 40}));
}

TEST_F(ShapeTransformTest, AMovedParentTakesItsTreeAlongAndAResizedOneLaysItOutAgain) {
    Frame& parent = addFrame("parent", {0, 0, 100, 100});
    Frame& child = addFrame("child", {}, &parent);
    child.setPosition(UVector2::relative(0.5f, 0.5f));
    child.setSize(UVector2::relative(0.5f, 0.5f));
    Frame& leaf = addFrame("leaf", {}, &child);
    leaf.setPosition(UVector2::relative(0.5f, 0));
    leaf.setSize(UVector2::relative(0.5f, 1));
    // The child fills 50 to 100 and the leaf the right half of that, from 75.
    EXPECT_EQ(quads().back().box, (Box{75, 50, 100, 100}));

    parent.move(UVector2::pixels(10, 20));
    EXPECT_EQ(quads().back().box, (Box{85, 70, 110, 120}));
    // The first point is inside only after the move, the second was inside only before it, so hit
    // testing can't be using the old place.
    EXPECT_TRUE(leaf.containsAbsolute({86, 71}));
    EXPECT_FALSE(leaf.containsAbsolute({76, 51}));

    parent.setSize(UVector2::pixels(200, 100));
    // The width doubles and the height stays: 10 + 100 + 50 = 160 and 50 pixels wide, while the
    // top remains 70.
    EXPECT_EQ(quads().back().box, (Box{160, 70, 210, 120}));
}

TEST_F(ShapeTransformTest, EveryChangeOfARectangleMovesWhatIsDrawnAndHit) {
    Frame& parent = addFrame("parent", {100, 100, 300, 300});
    Frame& frame = addFrame("frame", {0, 0, 100, 100}, &parent);
    frame.setPivotAlignment(Wicker::GUI::eAlignment::None); // the edges are set as they come
    const auto pixels = [](float offset) { return Loom::UDim{0, offset}; };
    const Loom::URect square{pixels(0), pixels(0), UVector2::pixels(30, 30)};
    // Setting one edge leaves the opposite one in place, so left at 10 narrows the frame from 50
    // to 40. From the centred pivot on, the position (100, 100) is the middle: 40 pixels reach
    // from 80 to 120, and half of the parent's 200 reaches from 50 to 150.
    const struct {
        const char* change;
        std::function<void()> make;
        Box box;
    } cases[] = {
        {"size", [&] { frame.setSize(UVector2::pixels(50, 40)); }, {100, 100, 150, 140}},
        {"left", [&] { frame.setLeft(pixels(10)); }, {110, 100, 150, 140}},
        {"top", [&] { frame.setTop(pixels(20)); }, {110, 120, 150, 140}},
        {"right", [&] { frame.setRight(pixels(60)); }, {110, 120, 160, 140}},
        {"bottom", [&] { frame.setBottom(pixels(70)); }, {110, 120, 160, 170}},
        {"rectangle", [&] { frame.setRectangle(square); }, {100, 100, 130, 130}},
        {"pivot alignment",
         [&] { frame.setPivotAlignment(Wicker::GUI::eAlignment::Center); },
         {85, 85, 115, 115}},
        {"size about the pivot", [&] { frame.setSize(UVector2::pixels(40, 40)); }, {80, 80, 120, 120}},
        {"relative size", [&] { frame.setSize(UVector2::relative(0.5f, 0.25f)); }, {50, 75, 150, 125}},
        {"parent's size", [&] { parent.setSize(UVector2::pixels(400, 400)); }, {0, 50, 200, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        EXPECT_EQ(quads().back().box, c.box);
        // One pixel inside the lower left corner. Two pixels further left is one outside, so an
        // edge that is off by more than a pixel is noticed.
        const Ogre::Vector2 inside{c.box.left + 1, c.box.bottom - 1};
        EXPECT_TRUE(frame.containsAbsolute(inside));
        EXPECT_FALSE(frame.containsAbsolute(inside + Ogre::Vector2(-2, 0)));
    }
}

TEST_F(ShapeTransformTest, ADerivedAlphaFollowsEveryChangeAbove) {
    Frame& top = addFrame("top");
    top.setAlpha(0.5f);
    Frame& middle = addFrame("middle", {}, &top);
    Frame& leaf = addFrame("leaf", {0, 0, 10, 10}, &middle); // the only quad of that size
    Frame& other = addFrame("other");
    other.setAlpha(0.25f);
    // Alpha is multiplied down the tree until a shape inherits none. While middle is cut off, top
    // may even go to 0 and the leaf keeps middle's 0.5. In colours, 0.5 * 255 is cut to 0x7F and
    // 0.25 * 255 to 0x3F.
    const struct {
        const char* change;
        std::function<void()> make;
        float alpha;
        std::uint32_t argb;
    } cases[] = {
        {"none", [] {}, 0.5f, 0x7FFFFFFF},
        {"middle's alpha", [&] { middle.setAlpha(0.5f); }, 0.25f, 0x3FFFFFFF},
        {"top's alpha", [&] { top.setAlpha(1); }, 0.5f, 0x7FFFFFFF},
        {"middle inherits none", [&] { middle.setAlphaInherited(false); }, 0.5f, 0x7FFFFFFF},
        {"top's alpha again", [&] { top.setAlpha(0); }, 0.5f, 0x7FFFFFFF},
        {"leaf inherits none", [&] { leaf.setInheritFlags(Shape::InheritTransform); }, 1, 0xFFFFFFFF},
        {"leaf inherits all", [&] { leaf.setInheritFlags(Shape::InheritAll); }, 0.5f, 0x7FFFFFFF},
        {"another parent", [&] { other.addChild(&leaf); }, 0.25f, 0x3FFFFFFF},
        {"no parent", [&] { other.removeChild(&leaf); }, 1, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        EXPECT_EQ(leaf.getDerivedAlpha(), c.alpha);
        const std::vector<Quad> drawn = quads();
        const auto quad = std::ranges::find_if(drawn, [](const Quad& quad) {
            return quad.box == Box{0, 0, 10, 10};
        });
        // Without a parent the leaf is on no sheet and draws nothing, so the colour in the last
        // row isn't compared.
        if (leaf.getParentShape()) {
            ASSERT_NE(quad, drawn.end());
            EXPECT_EQ(quad->argb, c.argb);
        } else {
            EXPECT_EQ(quad, drawn.end());
        }
    }
}

TEST_F(ShapeTransformTest, DeeperChildrenAreDrawnFirstAndEqualOnesKeepTheirOrder) {
    Frame& parent = addFrame("parent");
    addFrame("a", {}, &parent);
    addFrame("b", {}, &parent).setDepth(50);
    addFrame("c", {}, &parent);
    frame();
    // b is nearer with 50 and comes last. a and c share the default depth and stay as added.
    EXPECT_THAT(childNames(parent), ElementsAre("a", "c", "b"));

    // 200 is deeper than the default, so c moves ahead of a.
    shape("c").setDepth(200);
    frame();
    EXPECT_THAT(childNames(parent), ElementsAre("c", "a", "b"));
}

TEST_F(ShapeTransformTest, AHiddenShapeHidesItsTreeAndTellsOfEachChangeOnce) {
    Frame& parent = addFrame("parent");
    Frame& child = addFrame("child", {0, 0, 10, 10}, &parent);
    watch(parent, {Shape::EventShown, Shape::EventHidden});

    // The frame is visible to begin with, so the first value changes nothing, nor does the
    // repeated one, and a single event is left.
    for (const char* visible : {"true", "false", "false"})
        parent.set("Visible", visible);
    EXPECT_THAT(takeTrace(), ElementsAre("parent Hidden"));
    // getVisible() gives the child's own setting, _getVisible() what results with its parents.
    EXPECT_TRUE(child.getVisible());
    EXPECT_FALSE(child._getVisible());
    EXPECT_TRUE(quads().empty());

    parent.setVisible(true);
    // With no flag set the child can't match the sheet's view, so only the parent is drawn.
    child.setVisibilityFlags(0);
    EXPECT_EQ(quads().size(), 1u);
}

TEST_F(ShapeTransformTest, EveryPropertyKeepsItsOwnValue) {
    const std::pair<const char*, const char*> values[] = {
        {"Depth", "7"},
        {"TabIndex", "-3"},
        {"VisibilityFlags", "6"},
        {"EnabledState", "PassThrough"},
        {"Position", "0.5,1 0.25,2"},
        {"Shear", "1 2"},
        {"Scale", "3 4"},
        {"Alpha", "0.5"},
        {"InheritFlags", "Transform|Alpha"},
        {"ImageSetName", "gui_default"},
        {"CursorEnteredEventHandler", "a"},
        {"CursorLeftEventHandler", "b"},
        {"KeyClickedEventHandler", "c"},
        {"PivotAlignment", "None"},
        {"Right", "0,70"},
        {"Left", "0,10"},
        {"Bottom", "0,80"},
        {"Top", "0,20"},
        {"ImageAnimationCycleType", "PingPong"},
    };
    Frame& frame = addFrame("frame");
    // All are set before the first is read, so that a property which writes to another's value is
    // found out. The edges come after PivotAlignment 'None', so they are kept as given.
    for (const auto& [name, text] : values)
        frame.set(name, text);
    for (const auto& [name, text] : values)
        EXPECT_EQ(frame.get(name), text) << name;
    // Follows from the edges: 70 - 10 and 80 - 20.
    EXPECT_EQ(frame.get("Size"), "0,60 0,60");

    Sheet& sheet = *shapes().getRootSheet();
    // Spaces around the bar are accepted when flags are read from text.
    sheet.set("InTransitionType", "Fade | SlideBottom");
    EXPECT_EQ(sheet.getInTransitionType(), Sheet::Fade | Sheet::SlideBottom);
    EXPECT_TRUE(sheet.hasObjectProperty("Alpha"));
    // A sheet offers only some of a shape's properties.
    EXPECT_FALSE(sheet.hasObjectProperty("Depth"));
}

} // namespace
