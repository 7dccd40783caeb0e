// The benchmark program's entry: runs every benchmark, then prints each ratio against its
// baseline from the same run (medians when repetitions are asked for).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/ratios.hpp"

namespace {

// Prints runs to the console as usual while filing their figures by run name in one map, a time in
// ns under NAME and a counter under NAME:COUNTER. main reads that map once the benchmarks have
// finished and looks up the names each ratio holds. A lookup that misses drops the ratio's line
// without an error, so a filtered run prints only the ratios it can form.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      // The mean and the other aggregates share this run name and would overwrite the median.
      if (r.run_type == Run::RT_Aggregate && !median) continue;
      // The reported time is in the benchmark's own unit: 5 us gives 5 * 1e9 / 1e6 = 5000 ns.
      const double ns =
          r.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
      const std::string name = r.run_name.str();
      // A median replaces the single runs of the same benchmark.
      if (median || !medians_.count(name)) {
        times_[name] = ns;
        for (const auto& [counter, value] : r.counters) times_[name + ":" + counter] = value.value;
      }
      if (median) medians_[name] = true;
    }
  }
  const std::map<std::string, double>& times() const { return times_; }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& t = reporter.times();
  bool header = false;
  for (const ui::bench::Ratio& r : ui::bench::ratios()) {
    auto n = t.find(r.measured);
    if (n == t.end()) continue;
    double measured = n->second;
    if (!r.minus.empty()) {
      auto m = t.find(r.minus);
      if (m == t.end()) continue;
      measured -= m->second;
    }
    // Only the measured side is scaled, after the subtraction: 900 less 100, with `per` 8, gives
    // 100.
    measured /= r.per;
    double base = r.target;
    if (!r.baseline.empty()) {
      auto d = t.find(r.baseline);
      if (d == t.end()) continue;
      base = d->second;
    }
    if (!header) {
      std::printf("\n%-78s %12s %12s %8s\n", "ratio (ns, or bytes for memory)", "measured",
                  "baseline", "ratio");
      header = true;
    }
    std::printf("%-78s %12.1f %12.1f %8.3f\n", r.label.c_str(), measured, base, measured / base);
  }
  benchmark::Shutdown();
  return 0;
}
