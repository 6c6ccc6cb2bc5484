// The hooks that GCC's -fsanitize-coverage=trace-pc,trace-cmp calls, for libFuzzer, which lies in this
// library too. The comparisons go to libFuzzer's own hooks; only the basic blocks need ours.

#include <cstdint>

namespace {

constexpr std::uintptr_t kCounterBits = 16;

} // namespace

extern "C" {

/// libFuzzer reads these as "extra counters": one for each pair of a block and the block before it, so
/// that edges count, not blocks alone.
__attribute__((section("__libfuzzer_extra_counters"), used, aligned(4096)))
std::uint8_t fuzzEdgeCounters[std::uintptr_t{1} << kCounterBits];

namespace {
/// One thread runs what is fuzzed; another one at worst blurs an edge.
std::uintptr_t previousBlock = 0;
} // namespace

__attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
    const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    const std::uintptr_t block = (pc ^ pc >> kCounterBits) * 0x9E3779B1u;
    ++fuzzEdgeCounters[(block ^ previousBlock) & ((std::uintptr_t{1} << kCounterBits) - 1)];
    previousBlock = block >> 1;
}

// libFuzzer has no use for comparisons of floating-point numbers.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}

} // extern "C"
