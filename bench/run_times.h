// A console reporter that also keeps each benchmark's times by name, so that a benchmark
// program can print its figures against a baseline after the runs. A benchmark is named by
// its function alone (without "/min_time:…" and the like); when it runs repeatedly, its
// fastest run counts, the one least disturbed by whatever else the machine was doing.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace hanu::bench {

class RunTimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            Keep(real_, run.run_name.function_name, run.GetAdjustedRealTime());
            Keep(cpu_, run.run_name.function_name, run.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The wall-clock time of the named benchmark in its unit; 0 when it did not run.
    double time(const std::string& name) const { return Find(real_, name); }

    // The processor time of this process in the named benchmark, in its unit; 0 when it did
    // not run. On a shared machine it is the steadier figure to compare.
    double cpuTime(const std::string& name) const { return Find(cpu_, name); }

private:
    static void Keep(std::map<std::string, double>& times, const std::string& name, double time) {
        const auto [at, added] = times.emplace(name, time);
        if (!added)
            at->second = std::min(at->second, time);
    }
    static double Find(const std::map<std::string, double>& times, const std::string& name) {
        const auto found = times.find(name);
        return found == times.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> real_;
    std::map<std::string, double> cpu_;
};

} // namespace hanu::bench
