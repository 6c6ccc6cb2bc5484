/*
 * Tests how queued quads become batches and vertices: which neighbours merge, what the vertex
 * buffer holds, which pass draws which depths, and whether drawing recovers after an exception.
 * BatchTest builds small scenes from plain and skinned frames and counts the quads of each batch.
 * VertexBufferTest runs one test for three ways of holding the vertices, and compares the buffer
 * read back with places computed from each quad's number.
 */
#include "support/GuiTest.h"

#include "Wicker/GUIRQListener.h"
#include "Wicker/ImageSetManager.h"

#include <OgreVertexIndexData.h>
#include <gmock/gmock.h>

#include <cstring>
#include <span>
#include <string>

using namespace Wicker::GUI;

namespace {

class BatchTest : public GuiTest {
protected:
    Frame& addPlain(const std::string& properties = "") {
        return make("Frame", "plain", "BackgroundEnabled='true' " + properties);
    }

    Frame& addSkinned(const std::string& properties = "") {
        return make("Frame", "skinned", "BackgroundImageName='EditBoxCarat' " + properties);
    }

    std::vector<unsigned> quadsPerBatch() {
        std::vector<unsigned> counts;
        for (const GUIRenderOperationData& batch : batches())
            counts.push_back(batch.primitiveCount / kTrianglesPerQuad);
        return counts;
    }
};

TEST_F(BatchTest, NeighboursWithTheSameStateShareABatch) {
    EXPECT_TRUE(batches().empty());

    addPlain();
    addPlain("BackgroundColor='1 0 0 1'");
    addSkinned();
    addSkinned("BackgroundImageUVScrollAnim='1 0'");
    addPlain();
    // The colour lies in the vertices and so does not split the first two. The scrolling image
    // needs a batch of its own, and the last plain frame cannot join the first batch because only
    // neighbours merge.
    EXPECT_THAT(quadsPerBatch(), testing::ElementsAre(2, 1, 1, 1));
}

TEST_F(BatchTest, TheVertexBufferHoldsPixelsWithColoursInTheOrderThatTheRenderSystemReads) {
    addPlain(at(0, 0, 640, 960) + "BackgroundColor='1 0 0 0.5'");
    frame();

    const Ogre::HardwareBufferLockGuard lock(gui().getVertexData()->vertexBufferBinding->getBuffer(0),
                                             Ogre::HardwareBuffer::HBL_READ_ONLY);
    const auto* vertices = static_cast<const Vertex*>(lock.pData);
    // Vertices 0 and 5 are opposite corners of the quad.
    EXPECT_EQ((Box{vertices[0].x, vertices[0].y, vertices[5].x, vertices[5].y}), (Box{0, 0, 640, 960}));
    // Read as single bytes, since their order in memory is what is tested. The alpha of 0.5 gives
    // 127.5, cut to 127.
    const auto* colour = reinterpret_cast<const std::uint8_t*>(&vertices[0].colour);
    EXPECT_THAT(std::vector(colour, colour + 4),
                testing::ElementsAre(255, 0, 0, 127)); // red, green, blue, alpha
}

/// Where the vertices go: into a buffer in main memory, as without a display, or into one in video memory,
/// straight or through the copy that the cached-frame check reads.
struct VertexMemory {
    const char* name;
    bool video;
    bool checked;
};

// GoogleTest finds this by its name and prints the parameter with it.
void PrintTo(const VertexMemory& memory, std::ostream* out) {
    *out << memory.name;
}

class VertexBufferTest : public GuiTest, public testing::WithParamInterface<VertexMemory> {
protected:
    static constexpr unsigned kQuadCount = 6000; // more than the buffer holds at the start

    void SetUp() override {
        // The kind of memory is chosen before the start, while the check is switched on the
        // running GUI.
        options.headlessVideoMemory = GetParam().video;
        startGui();
        gui().setCheckCachedFrames(GetParam().checked);
    }

    /// Quads of one pixel, each at its own place.
    Shape& loadQuads() {
        // Integer division makes rows of 600: quad 1234 is at column 34 of row 2. The parent is
        // 640 wide, so the quads still fit in a width of 640 after a move by 5.
        std::string children;
        for (unsigned i = 0; i < kQuadCount; ++i)
            children += "<Shape name='q" + std::to_string(i) +
                        "' factory='Frame'><Properties BackgroundEnabled='true' " +
                        at(static_cast<float>(i % 600), static_cast<float>(i / 600), 1, 1) + "/></Shape>";
        return load("<Shape name='all' factory='Frame'><Properties " + at(0, 0, 640, 960) + "/><ChildList>" +
                    children + "</ChildList></Shape>");
    }

    /// What the render system has been given.
    static std::vector<Vertex> getHeld() {
        std::vector<Vertex> vertices(gui().getCurrentVertexCount());
        gui().getVertexData()->vertexBufferBinding->getBuffer(0)->readData(
            0, vertices.size() * sizeof(Vertex), vertices.data());
        return vertices;
    }

    /// The render system has the quads, moved by that much.
    static testing::AssertionResult holdsQuads(float dx, float dy) {
        const std::vector<Vertex> held = getHeld();
        if (held.size() != kQuadCount * kVerticesPerQuad)
            return testing::AssertionFailure() << held.size() << " vertices";
        for (unsigned i = 0; i < kQuadCount; ++i) {
            const Vertex& topLeft = held[i * kVerticesPerQuad];
            const Vertex& bottomRight = held[i * kVerticesPerQuad + kVerticesPerQuad - 1];
            const Box expected{static_cast<float>(i % 600) + dx, static_cast<float>(i / 600) + dy,
                               static_cast<float>(i % 600) + dx + 1, static_cast<float>(i / 600) + dy + 1};
            if (const Box box{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}; !(box == expected))
                return testing::AssertionFailure() << "quad " << i << " is at " << box;
            if (topLeft.colour != 0xFFFFFFFF)
                return testing::AssertionFailure() << "quad " << i << " has the colour " << topLeft.colour;
        }
        return testing::AssertionSuccess();
    }
};

TEST_P(VertexBufferTest, AFrameThatOutgrowsTheBufferAndThenMovesHandsItAllToTheRenderSystem) {
    Shape& all = loadQuads();
    frame();
    EXPECT_TRUE(holdsQuads(0, 0));
    const std::span<const Vertex> written = gui().getVertices();
    // Vertices written straight to video memory leave nothing to look at in main memory.
    EXPECT_EQ(written.empty(), GetParam().video && !GetParam().checked);
    if (!written.empty()) {
        EXPECT_EQ(std::memcmp(getHeld().data(), written.data(), written.size_bytes()), 0);
    }

    // A second, unchanged frame comes before the count is taken, so that the count covers the move
    // alone.
    frame();
    const std::uint32_t rebuilds = gui()._getRebuildCount();
    all.move(Loom::UVector2::pixels(5, 7));
    frame();
    EXPECT_TRUE(holdsQuads(5, 7));
    // Without the check, a move must not cause a rebuild; with it, the number of rebuilds is left
    // open.
    if (!GetParam().checked) {
        EXPECT_EQ(gui()._getRebuildCount(), rebuilds);
    }
}

INSTANTIATE_TEST_SUITE_P(Memories, VertexBufferTest,
                         testing::Values(VertexMemory{"MainMemory", false, false},
                                         VertexMemory{"VideoMemory", true, false},
                                         VertexMemory{"VideoMemoryWithACopy", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchTest, ASplitListenerDrawsTheDeepShapesBeforeTheScene) {
    // One, two and two shapes tell the passes apart: the first pass draws 3, those at 501 and 500,
    // and the second draws 4, those at 500 and 499. Depth 500 belongs to both, and the count is
    // per pass.
    for (const std::string depth : {"501", "500", "500", "499", "499"})
        addPlain("Depth='" + depth + "'");
    GUIRQListener listener(gui(), Ogre::RENDER_QUEUE_OVERLAY, GUIRQListener::DrawAt::QueueEnd,
                           GUIRQListener::Passes::SplitByDepth);
    const auto quadCount = [] { return gui().getCurrentVertexCount() / kVerticesPerQuad; };
    bool flag = false;

    // None of these three may draw: the first is a queue's start, the second has an invocation
    // name, the third is another queue.
    listener.renderQueueStarted(Ogre::RENDER_QUEUE_OVERLAY, "", flag);
    listener.renderQueueEnded(Ogre::RENDER_QUEUE_OVERLAY, "SHADOWS", flag);
    listener.renderQueueEnded(Ogre::RENDER_QUEUE_MAIN, "", flag);
    EXPECT_EQ(quadCount(), 0u);
    listener.renderQueueEnded(Ogre::RENDER_QUEUE_SKIES_EARLY, "", flag);
    EXPECT_EQ(quadCount(), 3u);
    listener.renderQueueEnded(Ogre::RENDER_QUEUE_OVERLAY, "", flag);
    EXPECT_EQ(quadCount(), 4u);
}

TEST_F(BatchTest, TheFrameAfterRunningOutOfBatchesWorks) {
    ShapeDesc desc;
    desc.typeName = "Frame";
    // Half as many frames as batches reach the limit exactly, as each takes two that do not merge.
    for (unsigned i = 0; i < System::kMaxBatches / 2; ++i)
        dynamic_cast<Frame&>(*shapes().create(desc)).setBackgroundImageName("EditBoxCarat");
    EXPECT_EQ(batches().size(), System::kMaxBatches);

    Frame& oneTooMany = addPlain();
    EXPECT_THAT([] { gui().renderGUI(0); }, testing::ThrowsMessage<Loom::Exception>("Array is empty"));
    // Reaching the full number again shows that the failed frame has not kept batches for itself.
    oneTooMany.setVisible(false);
    EXPECT_EQ(batches().size(), System::kMaxBatches);
}

TEST_F(BatchTest, TheFrameAfterAMissingTextureWorksAndIsNotClipped) {
    // The set places the image in late.png, which does not exist until the test writes it.
    writeResource("late.tai", "a.png late.png, 0, 2D, 0, 0, 0, 1, 1");
    ImageSetManager::getInstance().create("late.tai");
    addPlain();
    make("ScrollableFrame", "viewport")
        .addChild(&make("Frame", "late", "ImageSetName='late' BackgroundImageName='a'"));
    EXPECT_THROW(gui().renderGUI(0), Ogre::Exception);

    writeImage("late.png", 2, 2, Ogre::ColourValue::Red);
    EXPECT_EQ(quads().back().texture, "late.png");
    // The missing texture belongs to the clipped child, so a scissor left on by the exception
    // would show in the first batch, that of the plain frame.
    EXPECT_FALSE(batches().front().scissorEnabled);
    EXPECT_TRUE(batches().back().scissorEnabled);
}

} // namespace
