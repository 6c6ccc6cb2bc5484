/*
 * Measures the benchmark's scenes by allocations, quads and batches instead of time. The fixture
 * starts the GUI with the benchmark's media, and countAllocations() draws a scene repeatedly and
 * counts what the later frames allocate.
 */
#include "bench/Allocations.h"
#include "bench/Scenes.h"
#include "support/GuiTest.h"

using namespace Wicker::GUI;

namespace {

/// What the benchmark's scenes cost, in all but time.
class FrameCostTest : public GuiTest {
protected:
    void SetUp() override {
        options.resourceFolders.push_back(BENCH_MEDIA_DIR);
        startGui();
        gui().setCheckCachedFrames(false); // it rebuilds what it checks, which allocates
        frame();
    }

    /// In frames that follow a first one, and in what comes before each.
    template <class Change>
    static std::size_t countAllocations(Change change) {
        const auto changeAndDraw = [&] {
            change();
            gui().renderGUI(kFrameTime);
        };
        // This round is not counted, as it may still build what the later ones reuse. The result
        // is the sum of three rounds, so 0 means that none of them allocated.
        changeAndDraw();
        const std::size_t before = Bench::getAllocationCount();
        for (int i = 0; i < 3; ++i)
            changeAndDraw();
        return Bench::getAllocationCount() - before;
    }
};

TEST_F(FrameCostTest, ImagesOfOneSetAreOneBatchAndAFrameAllocatesNothing) {
    const std::size_t beforeLoading = Bench::getAllocationCount();
    Bench::Scene scene(Bench::makeImageLayout(1000));
    // If the counter did not run, the zeros below would prove nothing.
    ASSERT_GT(Bench::getAllocationCount(), beforeLoading + 1000) << "allocations are not counted";

    EXPECT_EQ(countAllocations([] {}), 0u);
    EXPECT_EQ(countAllocations([&] { scene.moveParents(); }), 0u);
    EXPECT_EQ(quads().size(), 1000u);
    EXPECT_EQ(batches().size(), 1u);
}

TEST_F(FrameCostTest, LabelsOfOneFontAreOneBatchAndNewTextsAllocateNothing) {
    Bench::Scene scene(Bench::makeLabelLayout(100));

    EXPECT_EQ(countAllocations([&] { scene.setTexts(); }), 0u);
    // Each label has 40 characters, 7 of them spaces, so 100 labels give 3300 quads.
    EXPECT_EQ(quads().size(), 100 * (40u - 7)) << "a space needs no quad";
    EXPECT_EQ(batches().size(), 1u);
}

} // namespace
