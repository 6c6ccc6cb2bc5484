#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The cases of the benchmark, each a set-up and what it repeats. Google Benchmark times them, and
/// gui_bench --count runs one of them a given number of times for an instruction counter.
namespace Bench {

class Workload {
public:
    virtual ~Workload() = default;

    /// One frame; for a load, one layout read into live shapes.
    virtual void run() = 0;
    /// Follows each run, neither timed nor counted: for a load, taking the shapes down again.
    virtual void tidy() {}
    /// Whether tidy() does anything. Pausing the clock for nothing would cost a short case dearly.
    virtual bool tidies() const { return false; }
    /// Empty when the runs reached what the case is meant to measure.
    virtual std::string getFault() const { return {}; }
    /// Whether the GUI's quads, batches and allocations say something about the case.
    virtual bool drawsFrames() const { return false; }
};

/// The names as the timing table shows them, such as "Static/5000", in the order of the table.
std::vector<std::string> getCaseNames();
/// Null for a name that is no case. The engine has to run.
std::unique_ptr<Workload> makeWorkload(std::string_view caseName);

/// Under callgrind, gui_bench --count counts nothing inside this; the measuring script says so.
void tidyUncounted(Workload& workload);

/// Hands every case to Google Benchmark.
void registerBenchmarks();

} // namespace Bench
