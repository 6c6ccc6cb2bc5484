// What is timed. A frame is all that the GUI does in one, short of the draw calls.

#include "bench/Allocations.h"
#include "bench/Scenes.h"

#include "Loom/InputSystem.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/System.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace Bench {
namespace {

using namespace Wicker::GUI;

constexpr float kFrameTime = 1.0f / 60;

std::string imageLayoutFor(const benchmark::State& state) {
    return makeImageLayout(static_cast<unsigned>(state.range()));
}

/// Each frame follows a change. The first is not timed: it loads the texture and sizes the buffers.
template <class Change>
void timeFrames(benchmark::State& state, Change change) {
    System& gui = System::getInstance();
    const auto frame = [&] {
        change();
        gui.renderGUI(kFrameTime);
    };
    frame();

    const std::size_t allocationsBefore = getAllocationCount();
    for (auto _ : state)
        frame();
    const auto allocations = static_cast<double>(getAllocationCount() - allocationsBefore);

    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["batches"] = static_cast<double>(gui.getBatches().size());
    state.counters["quads"] = gui.getCurrentVertexCount() / kVerticesPerQuad;
}

void Static(benchmark::State& state) {
    const Scene scene(imageLayoutFor(state));
    timeFrames(state, [] {});
}
BENCHMARK(Static)->Arg(1000)->Arg(5000);

void Moving(benchmark::State& state) {
    Scene scene(imageLayoutFor(state));
    timeFrames(state, [&] { scene.moveParents(); });
}
BENCHMARK(Moving)->Arg(1000)->Arg(5000);

void Text(benchmark::State& state) {
    Scene scene(makeLabelLayout(100));
    timeFrames(state, [&] { scene.setTexts(); });
}
BENCHMARK(Text);

void HitTest(benchmark::State& state) {
    const Scene scene(imageLayoutFor(state));
    System::getInstance().renderGUI(kFrameTime); // shapes are hit where they were drawn
    Loom::InputSystem& input = Loom::InputSystem::getInstance();
    const ShapeManager& shapes = ShapeManager::getInstance();

    unsigned x = 0;
    unsigned y = 0;
    bool hasHitAnImage = false;
    for (auto _ : state) {
        // Strides that come by every part of the screen.
        x = (x + 389) % 1279;
        y = (y + 241) % 953;
        input.injectMousePosition({static_cast<float>(x), static_cast<float>(y)});
        const Shape* hovered = shapes.getShapeCursorIsOver();
        hasHitAnImage |= hovered && hovered->getChildCount() == 0;
    }
    if (!hasHitAnImage && state.iterations() > 100)
        state.SkipWithError("the mouse does not reach the shapes");

    input.injectMousePosition({0, 0}); // every frame has a hit test, which has to be the same in all runs
}
BENCHMARK(HitTest)->Arg(5000);

void LoadLayout(benchmark::State& state) {
    const std::string layout = imageLayoutFor(state);
    for (auto _ : state) {
        std::optional<Scene> scene(layout);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadLayout)->Arg(1000)->Arg(5000);

} // namespace
} // namespace Bench
