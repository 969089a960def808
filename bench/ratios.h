// Ratios of benchmark times, printed after the runs: the console reporter
// that keeps every benchmark's CPU time per iteration, and the ratio of two
// benchmarks from the median over all their repetitions. It serves every
// reporting mode: with aggregates only it takes the median the library
// reports, otherwise the median of the repetitions it saw.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RATIOREPORTER : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            // CPU time is steadier than wall time on a busy machine; in
            // seconds, so that benchmarks of different units compare.
            const double seconds = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration) samples_[name].push_back(seconds);
            else if (r.aggregate_name == "median") medians_[name] = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median CPU time per iteration of a benchmark; false when it did not run.
    bool median(const std::string& name, double* seconds) const {
        if (auto m = medians_.find(name); m != medians_.end()) {
            *seconds = m->second;
            return true;
        }
        auto s = samples_.find(name);
        if (s == samples_.end() || s->second.empty()) return false;
        std::vector<double> v = s->second;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        *seconds = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        return true;
    }

    // Prints "label: a / b CPU time ratio x" from the medians of a and b,
    // when both ran.
    void printRatio(const char* label, const std::string& a, const std::string& b) const {
        double ta = 0, tb = 0;
        if (median(a, &ta) && median(b, &tb) && tb > 0)
            std::printf("%s: %s / %s CPU time ratio %.2f (medians)\n", label, a.c_str(), b.c_str(), ta / tb);
    }

private:
    std::map<std::string, std::vector<double>> samples_;
    std::map<std::string, double> medians_;
};
