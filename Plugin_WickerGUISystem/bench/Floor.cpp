// The yardstick: the least that anything has to do to put quads on the screen. It uses nothing of the GUI.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace Bench {
namespace {

struct Quad {
    float left, top, right, bottom;
    float leftU, topV, rightU, bottomV;
    std::uint32_t colour;
};

struct Vertex {
    float x, y, z;
    std::uint32_t colour;
    float u, v;
};
static_assert(sizeof(Vertex) == 24);

struct Transform {
    float xx, xy, dx;
    float yx, yy, dy;
};

std::vector<Quad> prepareQuads(std::size_t count) {
    std::vector<Quad> quads;
    for (std::size_t i = 0; i < count; ++i) {
        const auto x = static_cast<float>(i % 1248);
        const auto y = static_cast<float>(i % 928);
        quads.push_back({x, y, x + 32, y + 32, 0, 0, 0.25f, 0.25f, 0xFFFFFFFF});
    }
    return quads;
}

void writeQuads(const std::vector<Quad>& quads, Transform m, Vertex* out) {
    for (const Quad quad : quads) {
        const auto write = [&](float x, float y, float u, float v) {
            out->x = m.xx * x + m.xy * y + m.dx;
            out->y = m.yx * x + m.yy * y + m.dy;
            out->z = -1;
            out->colour = quad.colour;
            out->u = u;
            out->v = v;
            ++out;
        };
        write(quad.left, quad.top, quad.leftU, quad.topV);
        write(quad.right, quad.top, quad.rightU, quad.topV);
        write(quad.left, quad.bottom, quad.leftU, quad.bottomV);
        write(quad.left, quad.bottom, quad.leftU, quad.bottomV);
        write(quad.right, quad.top, quad.rightU, quad.topV);
        write(quad.right, quad.bottom, quad.rightU, quad.bottomV);
    }
}

void Floor(benchmark::State& state) {
    const std::vector<Quad> quads = prepareQuads(static_cast<std::size_t>(state.range()));
    std::vector<Vertex> buffer(6 * quads.size());
    Transform toClipSpace{2.0f / 1280, 0, -1, 0, -2.0f / 960, 1};
    benchmark::DoNotOptimize(buffer.data());

    for (auto _ : state) {
        benchmark::DoNotOptimize(toClipSpace);
        writeQuads(quads, toClipSpace, buffer.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Floor)->Arg(5000);

} // namespace
} // namespace Bench
