/*
 * Gathers benchmark runs and prints them as one table at the end. ReportRuns files the quickest
 * run of each case in mFastest under its full benchmark name; Finalize then walks kRows and looks
 * up each name there. Context and errors go to the error stream, so the output stream gets nothing
 * from here but the table.
 */
#include "bench/Summary.h"

#include <iomanip>
#include <sstream>

namespace Bench {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

constexpr const char* kFloor = "Floor/5000";

struct Row {
    const char* name;
    /// In times the floor: what the GUI aims at.
    std::optional<double> limit = {};
    /// The same case with a fifth of the shapes.
    const char* smallerCase = "";
};

// The names have to equal benchmark_name() exactly. A case that is not listed gets no row, and the
// table follows this order.
constexpr Row kRows[] = {
    {kFloor},
    {"Static/1000"},
    {"Static/5000", 0.5, "Static/1000"},
    {"Moving/1000"},
    {"Moving/5000", 2, "Moving/1000"},
    {"Text", 1.2},
    {"HitTest/5000", 0.05},
    {"LoadLayout/1000", 60},
    {"LoadLayout/5000", {}, "LoadLayout/1000"},
};

// Five times the shapes may take at most six times as long: from 100 us at 1000 shapes, up to 600
// us at 5000.
constexpr double kScalingLimit = 6;

double getMicroseconds(const Run& run) {
    // The library sums the CPU seconds over all iterations, so 0.02 s for 1000 iterations gives 20
    // us.
    return 1e6 * run.cpu_accumulated_time / static_cast<double>(run.iterations);
}

std::string formatNumber(double value) {
    std::ostringstream text;
    // Gives about three digits: 0.5 becomes 0.50, 12.34 becomes 12.3 and 250.4 becomes 250.
    text << std::fixed << std::setprecision(value < 10 ? 2 : value < 100 ? 1 : 0) << value;
    return text.str();
}

std::string formatRatio(std::optional<double> ratio, std::optional<double> limit) {
    std::ostringstream text;
    if (ratio)
        text << formatNumber(*ratio);
    // Compares the unrounded ratio, so with a limit of 0.5 a ratio of 0.504 reads "0.50 (OVER
    // 0.5)".
    if (ratio && limit)
        text << (*ratio <= *limit ? " (at most " : " (OVER ") << *limit << ')';
    return text.str();
}

std::string formatCounter(const Run& run, const std::string& name) {
    std::ostringstream text;
    // A counter that the case did not set leaves its cell empty, which differs from a measured 0.
    if (const auto found = run.counters.find(name); found != run.counters.end())
        text << found->second.value;
    return text.str();
}

void printLine(std::ostream& out, const std::vector<std::string>& cells, char fill = ' ') {
    // One width per column, so a line may have at most seven cells. A longer text is not cut but
    // pushes its line out.
    constexpr int kWidths[] = {15, 9, 19, 16, 5, 7, 11};
    for (std::size_t i = 0; i < cells.size(); ++i)
        out << "| " << std::left << std::setfill(fill) << std::setw(kWidths[i]) << cells[i] << ' ';
    out << "|\n";
}

} // namespace

bool Summary::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    // False would make the library skip the benchmarks.
    return true;
}

void Summary::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) {
            GetErrorStream() << run.benchmark_name() << ": " << run.error_message << '\n';
        } else if (run.run_type == Run::RT_Iteration) {
            // Aggregates such as the mean are passed over. The first run of a name is inserted and
            // then compared with itself, which changes nothing; later ones replace it only when
            // strictly faster.
            Run& fastest = mFastest.try_emplace(run.benchmark_name(), run).first->second;
            if (getMicroseconds(run) < getMicroseconds(fastest))
                fastest = run;
        }
    }
}

std::optional<double> Summary::getRatio(const std::string& name, const std::string& otherName) const {
    // A filter on the command line can leave out either case; the cell then stays empty.
    if (!mFastest.contains(name) || !mFastest.contains(otherName))
        return std::nullopt;
    return getMicroseconds(mFastest.at(name)) / getMicroseconds(mFastest.at(otherName));
}

void Summary::Finalize() {
    const std::vector<std::string> heads = {"Case",  "Time (us)", "x floor",    "x 1000 shapes",
                                            "Quads", "Batches",   "Allocations"};
    std::ostream& out = GetOutputStream();
    printLine(out, heads);
    printLine(out, std::vector<std::string>(heads.size()), '-');

    for (const Row& row : kRows) {
        if (!mFastest.contains(row.name))
            continue;
        const Run& run = mFastest.at(row.name);
        printLine(out, {row.name, formatNumber(getMicroseconds(run)),
                        formatRatio(getRatio(row.name, kFloor), row.limit),
                        formatRatio(getRatio(row.name, row.smallerCase), kScalingLimit),
                        formatCounter(run, "quads"), formatCounter(run, "batches"),
                        formatCounter(run, "allocations")});
    }
}

} // namespace Bench
