#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

namespace Bench {

/// Keeps the fastest repetition of each case, the one that other programs disturbed least, and ends with a
/// Markdown table of the ratios and their limits.
class Summary : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    /// None unless both cases have run.
    std::optional<double> getRatio(const std::string& name, const std::string& otherName) const;

    std::map<std::string, Run> mFastest;
};

} // namespace Bench
