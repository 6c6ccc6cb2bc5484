/*
 * Turns quads into clip-space vertices with one transform per parent, using nothing but arithmetic
 * and memory writes in the timed part. The constructor lays out quads, transforms and the vertex
 * buffer once, so that run() allocates nothing. Quads belong to parents by their place in the
 * list, fifty to each, and quad i fills the six vertices from 6 * i on.
 */
#include "bench/Floor.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace Bench {
namespace {

constexpr unsigned kQuadsPerParent = 50;

/// In its parent's pixels.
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
// Six fields of four bytes each; padding would change the amount of memory written.
static_assert(sizeof(Vertex) == 24);

/// x' = xx x + xy y + dx, y' = yx x + yy y + dy
struct Transform {
    float xx, xy, dx;
    float yx, yy, dy;
};

/// Each edge is transformed once, and a corner is the sum of two. Written field by field, this gives
/// fewer instructions at -O2 than whole vertices do.
void writeQuads(const Quad* __restrict quads, unsigned count, const Transform m, Vertex* __restrict out) {
    for (unsigned i = 0; i < count; ++i) {
        const Quad& quad = quads[i];
        const float leftX = m.xx * quad.left, leftY = m.yx * quad.left;
        const float rightX = m.xx * quad.right, rightY = m.yx * quad.right;
        const float topX = m.xy * quad.top + m.dx, topY = m.yy * quad.top + m.dy;
        const float bottomX = m.xy * quad.bottom + m.dx, bottomY = m.yy * quad.bottom + m.dy;
        const auto write = [&](float x, float y, float u, float v) {
            out->x = x;
            out->y = y;
            out->z = -1;
            out->colour = quad.colour;
            out->u = u;
            out->v = v;
            ++out;
        };
        // Two triangles that share the diagonal from bottom left to top right, so those two
        // corners are written twice.
        write(leftX + topX, leftY + topY, quad.leftU, quad.topV);
        write(rightX + topX, rightY + topY, quad.rightU, quad.topV);
        write(leftX + bottomX, leftY + bottomY, quad.leftU, quad.bottomV);
        write(leftX + bottomX, leftY + bottomY, quad.leftU, quad.bottomV);
        write(rightX + topX, rightY + topY, quad.rightU, quad.topV);
        write(rightX + bottomX, rightY + bottomY, quad.rightU, quad.bottomV);
    }
}

class Floor : public Workload {
public:
    explicit Floor(unsigned quadCount) : mBuffer(6 * quadCount) {
        for (unsigned i = 0; i < quadCount; ++i) {
            // The quad's place in its parent's grid, ten to a row: quad 73 is cell 23 of parent 1
            // and lies at (96, 64).
            const auto cell = i % kQuadsPerParent;
            const auto x = static_cast<float>(cell % 10 * 32);
            const auto y = static_cast<float>(cell / 10 * 32);
            mQuads.push_back({x, y, x + 32, y + 32, 0, 0, 0.25f, 0.25f, 0xFFFFFFFF});
        }
        // Pixels to clip space, with each parent somewhere else on a screen of 1280 x 960.
        for (unsigned parent = 0; parent * kQuadsPerParent < quadCount; ++parent) {
            // A parent is at most 320 x 160 pixels, so with x below 950 and y below 790 it stays
            // on the screen.
            const auto x = static_cast<float>(97 * parent % 950);
            const auto y = static_cast<float>(61 * parent % 790);
            // x from 0 to 1280 becomes -1 to 1; y is turned over, so that 0 becomes 1 and 960
            // becomes -1.
            mTransforms.push_back({2.0f / 1280, 0, 2 * x / 1280 - 1, 0, -2.0f / 960, 1 - 2 * y / 960});
        }
    }

    void run() override {
        benchmark::DoNotOptimize(mTransforms.data());
        for (unsigned parent = 0; parent < mTransforms.size(); ++parent) {
            const unsigned first = parent * kQuadsPerParent;
            // The last parent may be short: 120 quads go as 50, 50 and 20.
            const auto count =
                static_cast<unsigned>(std::min<std::size_t>(kQuadsPerParent, mQuads.size() - first));
            writeQuads(mQuads.data() + first, count, mTransforms[parent], mBuffer.data() + 6 * first);
        }
        // Nothing reads the buffer, so without these two calls the compiler would be free to drop
        // the work.
        benchmark::DoNotOptimize(mBuffer.data());
        benchmark::ClobberMemory();
    }

private:
    std::vector<Quad> mQuads;
    std::vector<Transform> mTransforms;
    std::vector<Vertex> mBuffer;
};

} // namespace

std::unique_ptr<Workload> makeFloor(unsigned quadCount) {
    return std::make_unique<Floor>(quadCount);
}

} // namespace Bench
