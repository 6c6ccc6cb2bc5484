/*
 * Checks that a GUI frame reuses the batches of the last one when nothing changed, writes new
 * places into them when frames only moved, and rebuilds them otherwise. Two tools serve this: the
 * rebuild count tells which way a frame took, and the check on cached frames throws when the
 * standing batches differ from a full rebuild. The check is on unless a test turns it off, so a
 * plain frame without an exception already proves something. Tests therefore draw a frame before a
 * change, so that there are batches to compare with.
 */
#include "support/GuiTest.h"

#include "Wicker/FrameDesc.h"
#include "Wicker/TextFrame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

using namespace Wicker::GUI;

namespace {

/// Draws one quad, in a state and at a vertex of its own that it changes without marking the GUI dirty: the
/// fault that the check is there to find.
class Careless : public Frame {
public:
    explicit Careless(const Loom::ObjectDesc& desc) : Frame(desc) {}

    // These members are public so that a test can alter what the next rebuild would draw without
    // passing through a setter that marks the GUI.
    BatchState state{System::getInstance().getBaseWhiteMaterialData(),
                     System::getInstance().getDefaultMaterialPass()};
    Vertex vertex{};

    void queueForRendering(float, unsigned) override {
        // All vertices of the quad are copies of the one member, so changing that member already
        // shows at vertex 0, the one that the check's report names.
        std::fill_n(System::getInstance().addQuads(state), kVerticesPerQuad, vertex);
    }
};

/// A frame in which nothing changed draws the batches of the last one again.
class CachedFrameTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The factory must be known before a test makes a shape of this type by name.
        ShapeManager::registerObjectFactory<Careless, FrameDesc>("Careless");
    }

    // The child covers 10 to 30 and the sibling 20 to 40 on both axes, so they overlap and their
    // drawing order matters. The parent's alpha of 0.5 makes a child's inheriting of it matter
    // too. Child 0 is the white one, child 1 the red one.
    Frame& addTranslucentPair() {
        Frame& parent =
            make("Frame", "parent", at(0, 0, 100, 100) + "BackgroundEnabled='true' AlphaValue='0.5'");
        parent.addChild(&make("Frame", "child", at(10, 10, 20, 20) + "BackgroundEnabled='true'"));
        parent.addChild(&make("Frame", "sibling",
                              at(20, 20, 20, 20) + "BackgroundEnabled='true' BackgroundColor='1 0 0 1'"));
        return parent;
    }

    /// Runs a frame after the change, and tells whether it rebuilt the batches. Then a frame with the check
    /// compares what stands with a rebuild.
    bool rebuildsAfter(const std::function<void()>& change) {
        // The count is compared across exactly one frame with the check off, so it speaks for the
        // change alone. Only afterwards does the second frame, with the check on, test whether the
        // batches are right. The check stays on when the method returns.
        gui().setCheckCachedFrames(false);
        const std::uint32_t rebuilds = gui()._getRebuildCount();
        change();
        frame();
        const bool rebuilt = gui()._getRebuildCount() != rebuilds;
        gui().setCheckCachedFrames(true);
        EXPECT_NO_THROW(frame());
        return rebuilt;
    }

    /// What the check says of the next frame; empty when it finds nothing.
    static std::string checkNextFrame() {
        try {
            gui().renderGUI(0);
        } catch (const Loom::Exception& error) {
            // A finding must arrive twice: as the exception and as one error in the log. It is
            // taken from the log here, since the test expects it.
            EXPECT_EQ(LogWatch::takeErrors("differs from a full rebuild"), 1);
            return error.what();
        }
        return "";
    }
};

TEST_F(CachedFrameTest, AFrameWithoutAChangeDrawsTheLastBatchesAgain) {
    // With the check on, the unmarked change below would throw instead of showing the old batch.
    gui().setCheckCachedFrames(false);
    auto& careless = make<Careless>("Careless", "careless");
    EXPECT_EQ(batches().at(0).minFilter, Ogre::FO_LINEAR);

    careless.state.minFilter = Ogre::FO_POINT;
    // The stale filter is the proof that the batches were reused: a rebuild would have asked the
    // shape again and got the point filter, as it does once the GUI is marked.
    EXPECT_EQ(batches().at(0).minFilter, Ogre::FO_LINEAR);
    gui()._markGUIDirty();
    EXPECT_EQ(batches().at(0).minFilter, Ogre::FO_POINT);
}

TEST_F(CachedFrameTest, TheCheckFailsAtAChangeThatMarkedNothingAndSaysWhatChanged) {
    // Each report is only a part of the expected message. Where two fields change at once, as with
    // pass and filter, the message lists both, separated by a comma.
    const struct {
        std::function<void(Careless&)> change;
        const char* report;
    } cases[] = {
        {[](Careless& careless) { careless.state.minFilter = Ogre::FO_POINT; },
         "batch 0 differs in its filter: was texture 'white.dds', pass 'default', address mode clamp, filter "
         "linear, vertices 0 to 6, is texture 'white.dds', pass 'default', address mode clamp, filter point, "
         "vertices 0 to 6."},
        {[](Careless& careless) { careless.state.addressingMode = Ogre::TAM_WRAP; },
         "batch 0 differs in its address mode: "},
        {[](Careless& careless) { careless.state.materialPass = gui().getMaterialPassTextShadow(); },
         "batch 0 differs in its pass: was texture 'white.dds', pass 'default', address mode clamp, filter "
         "linear, vertices 0 to 6, is texture 'white.dds', pass 'text shadow'"},
        {[](Careless& careless) {
             careless.state.materialPass = gui().getMaterialPassTextOutlineOnly();
             careless.state.minFilter = Ogre::FO_NONE;
         },
         "differs in its pass, filter: "},
        {[](Careless& careless) { careless.vertex.y = 5; }, "vertex 0 was (0.000000, 0.000000, "},
    };
    for (const auto& c : cases) {
        // Each case gets a shape of its own, so that an earlier change cannot show up in a later
        // report.
        auto& careless = make<Careless>("Careless", "careless");
        frame();
        // The check must be silent before the change; otherwise the report that follows could not
        // be put down to it.
        EXPECT_EQ(checkNextFrame(), "");

        c.change(careless);
        EXPECT_THAT(checkNextFrame(), testing::HasSubstr(c.report));
        shapes().destroyShape(careless);
        // This frame draws the GUI without the destroyed shape, so the next case starts from
        // settled batches.
        frame();
    }
}

TEST_F(CachedFrameTest, ChangesOfWhatIsDrawnMarkTheGUI) {
    // Each entry changes the picture by a public setter or manager call. One that failed to mark
    // the GUI would leave old batches standing, and the check would throw in the next frame.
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
        {"children left to the parent", [](Frame& parent) { parent.setFindVisibleChildShapes(false); }},
        {"filter", [](Frame&) { gui().setSettings({.frameMinFilter = Ogre::FO_POINT}); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Some changes remove or destroy a child, so every round needs a new pair.
        Frame& parent = addTranslucentPair();
        frame();
        frame();
        change(parent);
        // The first frame takes in the change, the second must then find nothing left that differs
        // from a rebuild.
        EXPECT_NO_THROW(frame());
        EXPECT_NO_THROW(frame());
        shapes().destroyShape(parent);
        // The mask and the settings belong to the managers and not to the pair, so destroying the
        // parent does not undo them for the next round.
        shapes().setVisibilityMask(Shape::kAlwaysVisible);
        gui().setSettings({});
    }
}

TEST_F(CachedFrameTest, SettingWhatAShapeHoldsAlreadyRedrawsNothing) {
    Frame& parent = addTranslucentPair();
    Shape& child = *parent.getChildShape(0);
    auto& text = make<TextFrame>("TextFrame", "text", at(0, 0, 200, 40));
    text.setText("Marrow");
    frame();

    // Every setter receives the value that the shape holds already, such as the alpha of 0.5 from
    // the description or a scale of 1. A setter that marks the GUI without comparing first would
    // show up as a rebuild.
    const std::pair<const char*, std::function<void()>> settings[] = {
        {"alpha", [&] { parent.setAlpha(0.5f); }},
        {"alpha inherited", [&] { child.setAlphaInherited(true); }},
        {"colour", [&] { parent.setBackgroundColor(Ogre::ColourValue::White); }},
        {"transform",
         [&] {
             parent.setScale(1);
             parent.setShear({0, 0});
             parent.setRotation(Ogre::Radian(0));
             parent.setInheritFlags(Shape::InheritAll);
         }},
        {"depth", [&] { child.setDepth(child.getDepth()); }},
        {"visibility flags", [&] { parent.setVisibilityFlags(Shape::kAlwaysVisible); }},
        {"background",
         [&] {
             parent.setBackgroundEnabled(true);
             parent.setBackgroundImageEnabled(parent.getBackgroundImageEnabled());
             parent.setBackgroundImageUVOffset({0, 0});
             parent.setBackgroundImageUVScrollAnim({0, 0});
         }},
        {"text",
         [&] {
             text.setFontName(text.getFontName());
             text.setFontScale(1);
             text.setTextColor(text.getTextColor());
             text.setOutlineMode(text.getOutlineMode());
             text.setHorzTextAlignment(text.getHorzTextAlignment());
             text.setPadding(0);
             text.setTextEnabled(true);
         }},
    };
    for (const auto& [name, set] : settings)
        EXPECT_FALSE(rebuildsAfter(set)) << name;
}

TEST_F(CachedFrameTest, FramesThatOnlyMovedWriteTheirNewPlacesAsARebuildWould) {
    Frame& parent = addTranslucentPair();
    auto& child = dynamic_cast<Frame&>(*parent.getChildShape(0));
    Frame& hidden = make("Frame", "hidden", at(0, 0, 10, 10) + "BackgroundEnabled='true' Visible='false'");
    frame();

    // The moves add up on the same frames, so each starts from the places that the one before has
    // written. None may rebuild, yet the check in the helper must find the same vertices that a
    // rebuild gives.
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
    // Parent, child and sibling give one quad each. The hidden frame was moved as well, but must
    // not have gained one.
    EXPECT_EQ(quads().size(), 3);
    // The mouse area has to follow the moves too, not only the vertices.
    EXPECT_TRUE(child.containsAbsolute(child.getTransformedCenter()));
}

TEST_F(CachedFrameTest, FramesThatMoveFrameAfterFrameEndWhereARebuildPutsThem) {
    Frame& parent = addTranslucentPair();
    Shape& child = *parent.getChildShape(0);
    frame();

    // Each frame writes the places anew into those of the one before, unchecked.
    gui().setCheckCachedFrames(false);
    // The count is taken after the first frame, which builds the batches, so that none of the
    // thirty moving frames may add to it.
    const std::uint32_t rebuilds = gui()._getRebuildCount();
    for (int i = 0; i < 30; ++i) {
        parent.move(Loom::UVector2::pixels(3, 1));
        // The child moves in 10 of the 30 frames and the parent turns in 5 of them (0, 7, 14, 21
        // and 28), so frames with one, two and three changes take turns.
        if (i % 3 == 0)
            child.move(Loom::UVector2::pixels(-1, 2));
        if (i % 7 == 0)
            parent.rotate(Ogre::Radian(0.1f));
        frame();
    }
    EXPECT_EQ(gui()._getRebuildCount(), rebuilds);

    // A single check at the end is enough to catch errors that pile up from frame to frame,
    // because it compares the final places with a rebuild.
    gui().setCheckCachedFrames(true);
    EXPECT_NO_THROW(frame());
}

TEST_F(CachedFrameTest, AMoveThatMayChangeMoreThanPlacesRebuilds) {
    auto& text = make<TextFrame>("TextFrame", "text", at(0, 0, 200, 40));
    text.setText("Marrow");
    Frame& part = make("Frame", "part", at(0, 0, 10, 10) + "BackgroundEnabled='true'");
    text.addChild(&part);
    Frame& parent = addTranslucentPair();
    frame();

    // The order matters: the part has to hang below the text frame for the second move, and only
    // the fourth takes it to the other parent. The third joins a move that could be written in
    // place with an alpha change that cannot, and the whole frame must then rebuild.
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
