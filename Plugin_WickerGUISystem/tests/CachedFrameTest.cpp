#include "support/GuiTest.h"

#include "Wicker/TextFrame.h"

#include <functional>

using namespace Wicker::GUI;

namespace {

/// A frame in which nothing changed draws the batches of the last one again.
class CachedFrameTest : public GuiTest {
protected:
    void TearDown() override {
        Frame::FRAME_MIN_FILTER_DEFAULT = Ogre::FO_LINEAR;
        GuiTest::TearDown();
    }

    Frame& addTranslucentPair() {
        Frame& parent = make("Frame", "parent", at(0, 0, 100, 100) + "BackgroundEnabled='true' Alpha='0.5'");
        parent.addChild(&make("Frame", "child", at(10, 10, 20, 20) + "BackgroundEnabled='true'"));
        parent.addChild(&make("Frame", "sibling",
                              at(20, 20, 20, 20) + "BackgroundEnabled='true' BackgroundColor='1 0 0 1'"));
        return parent;
    }

    /// Runs a frame after the change, and tells whether it rebuilt the batches. Then a frame with the check
    /// compares what stands with a rebuild.
    bool rebuildsAfter(const std::function<void()>& change) {
        gui().setCheckCachedFrames(false);
        const std::uint32_t rebuilds = gui()._getRebuildCount();
        change();
        frame();
        const bool rebuilt = gui()._getRebuildCount() != rebuilds;
        gui().setCheckCachedFrames(true);
        EXPECT_NO_THROW(frame());
        return rebuilt;
    }

    /// The default filter is read as shapes draw, and changing it marks nothing.
    static void changeWithoutAMark() { Frame::FRAME_MIN_FILTER_DEFAULT = Ogre::FO_POINT; }
};

TEST_F(CachedFrameTest, AFrameWithoutAChangeDrawsTheLastBatchesAgain) {
    make("Frame", "plain", "BackgroundEnabled='true'");
    EXPECT_EQ(batches().at(0).minFilter, Ogre::FO_LINEAR);

    changeWithoutAMark();
    EXPECT_EQ(batches().at(0).minFilter, Ogre::FO_LINEAR);
    gui()._markGUIDirty();
    EXPECT_EQ(batches().at(0).minFilter, Ogre::FO_POINT);
}

TEST_F(CachedFrameTest, TheCheckFailsAtAChangeThatMarkedNothing) {
    gui().setCheckCachedFrames(true);
    make("Frame", "plain", "BackgroundEnabled='true'");
    frame();

    changeWithoutAMark();
    EXPECT_THROW(gui().renderGUI(0), Loom::Exception);
    EXPECT_EQ(LogWatch::takeErrors("differs from a full rebuild: batch 0"), 1);
}

TEST_F(CachedFrameTest, ChangesOfWhatIsDrawnMarkTheGUI) {
    const std::pair<const char*, std::function<void(Frame & parent)>> changes[] = {
        {"alpha no longer inherited",
         [](Frame& parent) { parent.getChildShape(0)->setAlphaInherited(false); }},
        {"depth", [](Frame& parent) { parent.getChildShape(0)->setDepth(1); }},
        {"to the front", [](Frame& parent) { parent.moveChildToFront(parent.getChildShape(0)); }},
        {"child removed", [](Frame& parent) { parent.removeChild(parent.getChildShape(1)); }},
        {"child destroyed", [](Frame& parent) { shapes().destroyShape(*parent.getChildShape(0)); }},
        {"visibility mask", [](Frame&) { shapes().setVisibilityMask(2); }},
        {"area",
         [](Frame&) {
             gui().setArea({640, 480});
         }},
    };
    gui().setCheckCachedFrames(true);
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Frame& parent = addTranslucentPair();
        frame();
        frame();
        change(parent);
        EXPECT_NO_THROW(frame());
        EXPECT_NO_THROW(frame());
        shapes().destroyShape(parent);
        shapes().setVisibilityMask(Shape::kAlwaysVisible);
    }
}

TEST_F(CachedFrameTest, FramesThatOnlyMovedWriteTheirNewPlacesAsARebuildWould) {
    Frame& parent = addTranslucentPair();
    auto& child = dynamic_cast<Frame&>(*parent.getChildShape(0));
    Frame& hidden = make("Frame", "hidden", at(0, 0, 10, 10) + "BackgroundEnabled='true' Visible='false'");
    frame();

    const std::pair<const char*, std::function<void()>> moves[] = {
        {"parent", [&] { parent.move(Loom::UVector2::pixels(5, 7)); }},
        {"child", [&] { child.move(Loom::UVector2::pixels(-3, 2)); }},
        {"turned and scaled",
         [&] {
             parent.rotate(Ogre::Radian(0.5f));
             parent.setScale(1.5f);
         }},
        {"rectangle",
         [&] {
             child.setRectangle({{0, 2}, {0, 3}, Loom::UVector2::pixels(8, 9)});
         }},
        {"hidden", [&] { hidden.move(Loom::UVector2::pixels(50, 50)); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(rebuildsAfter(move));
    }
    EXPECT_EQ(quads().size(), 3);
    EXPECT_TRUE(child.containsAbsolute(child.getTransformedCenter()));
}

TEST_F(CachedFrameTest, AMoveThatMayChangeMoreThanPlacesRebuilds) {
    auto& text = make<TextFrame>("TextFrame", "text", at(0, 0, 200, 40));
    text.setText("Marrow");
    Frame& part = make("Frame", "part", at(0, 0, 10, 10) + "BackgroundEnabled='true'");
    text.addChild(&part);
    Frame& parent = addTranslucentPair();
    frame();

    const std::pair<const char*, std::function<void()>> moves[] = {
        {"a frame of a class of its own", [&] { text.move(Loom::UVector2::pixels(5, 0)); }},
        {"below one", [&] { part.move(Loom::UVector2::pixels(5, 0)); }},
        {"and something else",
         [&] {
             parent.move(Loom::UVector2::pixels(5, 0));
             parent.getChildShape(0)->setAlpha(0.25f);
         }},
        {"to another parent", [&] { parent.addChild(&part); }},
        {"deeper", [&] { part.setDepth(1); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(rebuildsAfter(move));
    }
}

} // namespace
