// What is measured. A frame is all that the GUI does in one, short of the draw calls.

#include "bench/Cases.h"

#include "bench/Allocations.h"
#include "bench/Floor.h"
#include "bench/Scenes.h"

#include "Loom/InputSystem.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/System.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace Bench {
namespace {

using namespace Wicker::GUI;

// A fixed step: the GUI's clock advances equally in each frame, however long the frame really
// took.
constexpr float kFrameTime = 1.0f / 60;

/// Each frame follows a change.
class Frames : public Workload {
public:
    Frames(const std::string& layout, std::function<void(Scene&)> change)
        : mScene(layout), mChange(std::move(change)) {}

    void run() override {
        // The change is made inside the timed run, so the frame includes its cost as well as that
        // of the drawing.
        mChange(mScene);
        System::getInstance().renderGUI(kFrameTime);
    }
    bool drawsFrames() const override { return true; }

private:
    Scene mScene;
    std::function<void(Scene&)> mChange;
};

/// Each run is one mouse move.
class HitTest : public Workload {
public:
    explicit HitTest(const std::string& layout) : mScene(layout) {
        System::getInstance().renderGUI(kFrameTime); // shapes are hit where they were drawn
    }
    ~HitTest() override {
        // Every frame has a hit test, which has to be the same in all runs.
        Loom::InputSystem::getInstance().injectMousePosition({0, 0});
    }

    void run() override {
        // Strides that come by every part of the screen.
        mX = (mX + 389) % 1279;
        mY = (mY + 241) % 953;
        Loom::InputSystem::getInstance().injectMousePosition(
            {static_cast<float>(mX), static_cast<float>(mY)});
        const Shape* hovered = ShapeManager::getInstance().getShapeCursorIsOver();
        // In this layout the images are the shapes without children; a hit on a parent or on the
        // top frame does not count. One hit is enough for the whole case.
        mHasHitAnImage |= hovered && hovered->getChildCount() == 0;
        ++mRunCount;
    }
    std::string getFault() const override {
        // A short series may miss the images by chance, so up to 100 runs are not held against the
        // case.
        return mHasHitAnImage || mRunCount <= 100 ? "" : "the mouse does not reach the shapes";
    }

private:
    Scene mScene;
    unsigned mX = 0;
    unsigned mY = 0;
    unsigned mRunCount = 0;
    bool mHasHitAnImage = false;
};

/// Each run reads the layout into live shapes, which go again before the next.
class LoadLayout : public Workload {
public:
    explicit LoadLayout(std::string layout) : mLayout(std::move(layout)) {}

    // emplace() would also destroy a scene that is still there, but within the timed run. tidy()
    // empties the optional first to keep that out.
    void run() override { mScene.emplace(mLayout); }
    void tidy() override { mScene.reset(); }
    bool tidies() const override { return true; }

private:
    std::string mLayout;
    std::optional<Scene> mScene;
};

struct Case {
    const char* name;
    // A function and not a finished workload, because the table is built before main() and a
    // workload needs the running engine.
    std::function<std::unique_ptr<Workload>()> make;
};

std::unique_ptr<Workload> makeFrames(unsigned imageCount, std::function<void(Scene&)> change) {
    return std::make_unique<Frames>(makeImageLayout(imageCount), std::move(change));
}

// The member functions of Scene fit std::function<void(Scene&)>, which calls them on the scene it
// is given.
const Case kCases[] = {
    {"Floor/5000", [] { return makeFloor(5000); }},
    {"Static/1000", [] { return makeFrames(1000, [](Scene&) {}); }},
    {"Static/5000", [] { return makeFrames(5000, [](Scene&) {}); }},
    {"Moving/1000", [] { return makeFrames(1000, &Scene::moveParents); }},
    {"Moving/5000", [] { return makeFrames(5000, &Scene::moveParents); }},
    {"Text", [] { return std::make_unique<Frames>(makeLabelLayout(100), &Scene::setTexts); }},
    {"HitTest/5000", [] { return std::make_unique<HitTest>(makeImageLayout(5000)); }},
    {"LoadLayout/1000", [] { return std::make_unique<LoadLayout>(makeImageLayout(1000)); }},
    {"LoadLayout/5000", [] { return std::make_unique<LoadLayout>(makeImageLayout(5000)); }},
};

/// The first run is not timed: it loads the texture and sizes the buffers.
void timeCase(benchmark::State& state, const Case& theCase) {
    const std::unique_ptr<Workload> workload = theCase.make();
    workload->run();
    workload->tidy();

    const bool tidies = workload->tidies();
    // Read after the first run, so that what is allocated once for good does not count.
    const std::size_t allocationsBefore = getAllocationCount();
    for (auto _ : state) {
        workload->run();
        if (tidies) {
            state.PauseTiming();
            workload->tidy();
            state.ResumeTiming();
        }
    }
    // The difference would include allocations made in tidy(), but it is reported just for cases
    // that draw frames, and their tidy() does nothing.
    const auto allocations = static_cast<double>(getAllocationCount() - allocationsBefore);

    if (const std::string fault = workload->getFault(); !fault.empty())
        state.SkipWithError(fault.c_str());
    if (workload->drawsFrames()) {
        const System& gui = System::getInstance();
        // The counter is divided by the iterations: 300 allocations in 100 frames show as 3.
        state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
        // Batches and quads are not averages; they are what the last frame left behind.
        state.counters["batches"] = static_cast<double>(gui.getBatches().size());
        state.counters["quads"] = gui.getCurrentVertexCount() / kVerticesPerQuad;
    }
}

} // namespace

std::vector<std::string> getCaseNames() {
    std::vector<std::string> names;
    for (const Case& theCase : kCases)
        names.emplace_back(theCase.name);
    return names;
}

std::unique_ptr<Workload> makeWorkload(std::string_view caseName) {
    for (const Case& theCase : kCases) {
        // This compares the text, and the whole of it: "Static" without its count finds nothing.
        if (theCase.name == caseName)
            return theCase.make();
    }
    return nullptr;
}

// It must not be inlined, or there would be no function of this name for callgrind to leave out.
[[gnu::noinline]] void tidyUncounted(Workload& workload) {
    workload.tidy();
}

void registerBenchmarks() {
    // Capturing the case by reference is sound, as the table lives until the program ends, long
    // after the benchmarks are registered.
    for (const Case& theCase : kCases)
        benchmark::RegisterBenchmark(theCase.name,
                                     [&theCase](benchmark::State& state) { timeCase(state, theCase); });
}

} // namespace Bench
