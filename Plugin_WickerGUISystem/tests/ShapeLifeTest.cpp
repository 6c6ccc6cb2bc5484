/*
 * Checks how shapes are named, owned and destroyed, including destruction from within their own
 * event handlers. The manager's map is the centre: a shape's name and its key must agree through
 * every rename, and destroying by key takes the children along unless they have another owner.
 * Weak references show whether a shape is gone, as they turn false with its end. A shape that is
 * hovered or active is first let go, then destroyed, and events report that order.
 */
#include "support/ShapeTreeTest.h"

#include "Wicker/OwnedShape.h"

#include <cstdio>

using namespace Wicker::GUI;
using Loom::WeakRef;
using testing::ElementsAre;

namespace {

class ShapeLifeTest : public ShapeTreeTest {
protected:
    // The rule behind all renaming: the manager finds shapes by key, so a name that differs from
    // it could no longer be looked up.
    static void expectNamesAgreeWithKeys() {
        for (const auto& [key, shape] : shapes().getObjectMap())
            EXPECT_EQ(shape->getName(), key);
    }
};

TEST_F(ShapeLifeTest, ATakenNameGivesWayToTheFirstFreeNumber) {
    addFrame("button12");
    addFrame("button1");

    FrameDesc desc;
    desc.name = "button12";
    // The trailing digits are cut off and counting starts at 1: 'button12' becomes 'button',
    // 'button1' is taken, so 'button2' it is, not 'button13'. The description gets the new name as
    // well.
    EXPECT_EQ(nameOf(shapes().create(desc)), "button2");
    EXPECT_EQ(desc.name, "button2");
    EXPECT_EQ(LogWatch::count("Altering shape name because of name collision: 'button12' -> 'button2'"), 1);
    expectNamesAgreeWithKeys();
}

TEST_F(ShapeLifeTest, TheKeyFollowsEveryWayOfRenaming) {
    Frame& lamp = addFrame("lamp");
    Frame& other = addFrame("other");

    FrameDesc desc;
    desc.name = "described";
    other.initFromDescription(desc);
    EXPECT_EQ(shapes().getByName("described"), &other);
    EXPECT_FALSE(shapes().has("other"));

    other.setName("lamp");
    // The second call must leave 'lamp1' alone. If the shape's own key counted as taken, it would
    // wander on to 'lamp2'.
    other.setName("lamp");
    EXPECT_EQ(nameOf(&other), "lamp1");
    // Unlike setName(), a rename by key does not look for a free number but refuses.
    EXPECT_THROW(shapes().rename("lamp1", "lamp"), Loom::DuplicateObjectNameException);

    // Adding a shape that is already known moves it to the new key and must not leave the old one
    // behind.
    shapes().add("added", &other);
    EXPECT_FALSE(shapes().has("lamp1"));
    shapes().add("lamp", &other);
    EXPECT_EQ(nameOf(&other), "lamp1");
    EXPECT_EQ(shapes().getByName("lamp"), &lamp);
    expectNamesAgreeWithKeys();
}

TEST_F(ShapeLifeTest, UnnamedShapesDieWithTheirOwnParents) {
    // Each gets a key of its own, so destroying one parent cannot take the child of the other.
    const WeakRef<Frame> first = &addFrame("", {}, &addFrame("a"));
    const WeakRef<Frame> second = &addFrame("", {}, &addFrame("b"));
    expectNamesAgreeWithKeys();

    shapes().destroy("a");
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    shapes().destroy("b");
    EXPECT_FALSE(second);
}

TEST_F(ShapeLifeTest, AParentTakesAlongAllButWhatHasAnotherOwner) {
    const unsigned countBefore = shapes().getObjectCount();
    Frame& parent = addFrame("parent");
    const WeakRef<Frame> grandchild = &addFrame("grandchild", {}, &addFrame("child", {}, &parent));
    // Made with new and not added here, so it depends on its parent to be destroyed.
    const WeakRef<Frame> part = new Frame("part");
    part->setInternal(true);
    parent.addChild(part);
    Frame& notTheManagers = addFrame("foreign", {}, &parent);
    // Such a shape is only detached when its parent goes, and a plain destroy() leaves it alone.
    // It takes Force::Yes to remove it, as below.
    notTheManagers.setOwnedByManager(false);
    OwnedShape<Frame> owned("owned", FrameDesc::TypeName);
    parent.addChild(owned);

    shapes().destroy("parent");

    EXPECT_FALSE(grandchild);
    EXPECT_FALSE(part);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->getParentShape(), nullptr);
    EXPECT_EQ(notTheManagers.getParentShape(), nullptr);
    EXPECT_FALSE(shapes().destroy("foreign"));
    EXPECT_TRUE(shapes().destroy("foreign", Loom::Force::Yes));
    // Let go before the count, which then shows that nothing was left behind and nothing was
    // destroyed twice.
    owned.reset();
    EXPECT_EQ(shapes().getObjectCount(), countBefore);
}

TEST_F(ShapeLifeTest, AnOwnerDestroysOnlyItsOwnShapeAndMayOutliveTheManager) {
    OwnedShape<Frame> first("twin", FrameDesc::TypeName);
    OwnedShape<Frame> second("twin", FrameDesc::TypeName);
    // The name is still held by the first shape, so asking for it again must not make the second
    // owner destroy the wrong one.
    second->setName("twin");
    second.reset();
    ASSERT_TRUE(first);

    // The manager's end takes the shape with it. The owner's destructor runs only after this, with
    // no manager to turn to.
    stop();
    EXPECT_FALSE(first);
}

// The tests' build runs under AddressSanitizer, which has to see a shape that is read after its end, even
// when another shape of its class has been made since.
TEST_F(ShapeLifeTest, AReadOfADestroyedShapeIsReportedEvenAfterAnotherIsMade) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "needs AddressSanitizer";
#endif
    // In this style the child process starts the test program anew instead of only forking, which
    // suits a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto readAfterTheEnd = [] {
        // A plain pointer, because a weak reference would turn null and the read would not touch
        // the old memory.
        const Frame* const gone = &addFrame("gone");
        shapes().destroy("gone");
        // With pooled memory this shape could take over the place of the first, and the stale read
        // would then go unnoticed.
        addFrame("next");
        std::printf("%f\n", gone->getAlpha());
    };
    EXPECT_DEATH(readAfterTheEnd(), "heap-use-after-free");
}

TEST_F(ShapeLifeTest, DestroyingAChildDirectlyFreesItsName) {
    Frame& parent = addFrame("parent");
    parent.destroyChildShape(&addFrame("child", {}, &parent));
    // The stranger lies on the sheet and is no child of parent, so the call must leave it be.
    parent.destroyChildShape(&addFrame("stranger"));

    EXPECT_FALSE(shapes().has("child"));
    EXPECT_TRUE(shapes().has("stranger"));
}

TEST_F(ShapeLifeTest, AShapeCannotBecomeItsOwnAncestor) {
    Frame& top = addFrame("top");
    Frame& leaf = addFrame("leaf", {}, &addFrame("middle", {}, &top));

    // Two levels up and directly to itself: both would close a ring that a walk through the tree
    // never leaves. The refused calls must change nothing, so top stays on the sheet.
    EXPECT_THROW(leaf.addChild(&top), Loom::Exception);
    EXPECT_THROW(top.addChild(&top), Loom::Exception);
    EXPECT_EQ(top.getParentShape(), shapes().getRootSheet());
}

TEST_F(ShapeLifeTest, ASheetHearsOfShapesThatComeAndGo) {
    Frame& parent = addFrame("parent");
    Frame& child = addFrame("child");
    watch(*shapes().getRootSheet(), {Sheet::EventSheetStateChanged});

    parent.addChild(&child);
    shapes().destroy("child");
    // The child began on the sheet. Moving it is reported for the old parent and then the new one,
    // and destroying it once more for the parent.
    EXPECT_THAT(takeTrace(), ElementsAre("SheetStateChanged sheet", "SheetStateChanged parent",
                                         "SheetStateChanged parent"));
}

TEST_F(ShapeLifeTest, TheShapeUnderTheMouseIsLeftAndDeactivatedBeforeItGoes) {
    Frame& target = addFrame("target");
    frame();
    click(50, 50);
    // Watching starts after the click, so the trace holds only what the destruction causes.
    watch(target, {Shape::EventLeft, Shape::EventDeactivated});
    watch(shapes(), {ShapeManager::EventShapeCursorIsOverChanged, ShapeManager::EventActiveShapeChanged,
                     ShapeManager::EventShapeDestroyed});

    shapes().destroy("target");
    EXPECT_THAT(takeTrace(), ElementsAre("target Left", "ShapeCursorIsOverChanged none", "target Deactivated",
                                         "ActiveShapeChanged none", "ShapeDestroyed target"));
}

TEST_F(ShapeLifeTest, AnyHandlerMayDestroyItsShapeItsParentASiblingOrTheSheet) {
    const Loom::ObjectName events[] = {
        Shape::EventEntered,     Shape::EventActivated, Shape::EventPressed,
        Shape::EventReleased,    Shape::EventClicked,   Shape::EventDoubleClicked,
        Shape::EventDeactivated, Shape::EventLeft,      Shape::EventHidden};
    // Nine events with four victims make 36 rounds, each on a fresh page so that the names are
    // free again.
    for (const Loom::ObjectName& event : events) {
        for (const char* victim : {"target", "parent", "sibling", "page"}) {
            SCOPED_TRACE(event.toString() + " destroys " + victim);
            shapes().setRootSheet(shapes().createAs<Sheet>("page", "Sheet"));
            Frame& parent = addFrame("parent");
            addFrame("sibling", {0, 0, 50, 50}, &parent);
            const WeakRef<Frame> target = &addFrame("target", {0, 0, 20, 20}, &parent);
            // The handler may run more than once in a round, so destroying a victim that is
            // already gone has to be harmless.
            on(*target, event, [&] { shapes().destroy(victim); });
            frame();

            // The clicks walk through the events in turn: the first enters, activates, presses,
            // releases and clicks, and the second double-clicks. The point at 40 is on the sibling
            // but outside the target's 20 pixels, so it is left and deactivated.
            click(10, 10);
            click();
            click(40, 40);
            click(500, 500);
            // Hiding comes through a description, so the target may be destroyed in the middle of
            // its own initialization.
            FrameDesc hidden;
            hidden.visible = false;
            if (target)
                target->initFromDescription(hidden);
            frame();

            // Also shows that the event was fired at all, as nothing else has destroyed the victim
            // so far.
            EXPECT_FALSE(shapes().has(victim));
            shapes().destroy("page");
        }
    }
}

TEST_F(ShapeLifeTest, AHandlerMayDestroyAShapeThatIsJustBeingCreatedOrDestroyed) {
    Frame& parent = addFrame("parent");
    Frame& child = addFrame("child", {0, 0, 50, 50}, &parent);
    frame();
    moveMouse(10, 10);
    on(child, Shape::EventLeft, [&] {
        // Runs while destroy() is already at work on the child, and asks for the same child and
        // then its parent. The outer call must still finish and report success.
        parent.destroyChildShape(&child);
        shapes().destroy("parent");
    });
    EXPECT_TRUE(shapes().destroy("child"));
    EXPECT_FALSE(shapes().has("parent"));

    on(shapes(), ShapeManager::EventShapeCreated, [] { shapes().destroy("doomed"); });
    // The shape is gone before create() returns, so the caller gets null instead of a pointer to
    // it.
    EXPECT_EQ(shapes().create("doomed", FrameDesc::TypeName), nullptr);
}

TEST_F(ShapeLifeTest, AHoveredShapeSeveralLevelsDownIsForgottenWhenItGoes) {
    Frame& top = addFrame("top");
    addFrame("leaf", {0, 0, 10, 10}, &addFrame("middle", {0, 0, 50, 50}, &top));
    frame();
    moveMouse(5, 5);
    ASSERT_EQ(nameOf(top.getChildShapeCursorIsOver(Shape::Search::Children)), "leaf");

    // top remembers the leaf though it is two levels down, so the end of the leaf has to reach it.
    // Afterwards the search finds top itself.
    shapes().destroy("leaf");
    EXPECT_EQ(top.getChildShapeCursorIsOver(Shape::Search::Deep), &top);
}

TEST_F(ShapeLifeTest, TheManagerWorksOnAfterDestroyingAll) {
    addFrame("leaf", {}, &addFrame("middle", {}, &addFrame("top")));
    // Everything the manager may point to is set up: both sheets, a running transition for each,
    // the border frames and the cursor.
    shapes().setBackgroundSheet(shapes().createAs<Sheet>("back", "Sheet"));
    shapes().performTransitionToRootSheet(shapes().createAs<Sheet>("next", "Sheet"));
    shapes().performTransitionToBackgroundSheet(shapes().createAs<Sheet>("nextBack", "Sheet"));
    shapes().setBorderFramesVisible(true);
    shapes().setSoftwareCursorVisible(true);

    shapes().destroyAll();

    EXPECT_EQ(shapes().getObjectCount(), 0u);
    EXPECT_EQ(shapes().getRootSheet(), nullptr);
    EXPECT_EQ(shapes().getBackgroundSheet(), nullptr);
    EXPECT_FALSE(shapes().getSoftwareCursorVisible());
    // Input, a new size and passing time each go through the manager while it has no sheet at all.
    click(10, 10);
    resize(800, 600);
    step(2);
    // With no root sheet there is nothing to attach the frame to.
    EXPECT_EQ(addFrame("orphan").getParentShape(), nullptr);

    // The new sheet becomes the root without being set. The two quads are the child and the
    // cursor, as the orphan is on no sheet and is not drawn.
    shapes().create("fresh", "Sheet");
    addFrame("child");
    shapes().setSoftwareCursorVisible(true);
    EXPECT_EQ(quads().size(), 2u);
}

} // namespace
