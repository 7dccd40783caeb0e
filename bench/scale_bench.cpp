// Repeaters at scale, on the fixtures' scroll list (a bordered button of four controls per
// element, in a clipped vertical scroll area), driven as `uiproto run` drives it.
//
// BM_RepeaterOpen opens the list over N elements and lays it out: `us_per_cell` and
// `bytes_per_cell` (what stays on the heap while the list is open) should not grow with N.
// BM_RepeaterGrowShrink opens it empty, sets N elements, then none: `bytes_left` is what the
// round trip did not give back. BM_RepeaterShow reports the whole screen and writes the report
// line as JSON, as `{"show": "/"}` in `uiproto run` does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

#include "bench/heap.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/values/record.hpp"
#include "tests/fixtures/scroll_list.hpp"

namespace ui {
namespace {

Value items(std::int64_t n) {
  List l;
  for (std::int64_t i = 0; i < n; ++i) {
    const std::string id = std::to_string(i);
    l.append(Value(Record{{"id", "item_" + id}, {"title", "Item " + id}}));
  }
  return Value(std::move(l));
}

void BM_RepeaterOpen(benchmark::State& state) {
  const Value list = items(state.range(0));
  double bytes = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Session s;
      s.set("view_models.scroll_list_view.items", list);
      const std::size_t before = bench::live_heap_bytes();
      const auto start = std::chrono::steady_clock::now();
      state.ResumeTiming();
      s.open(fixtures::kScrollList);
      s.frame(0);
      state.PauseTiming();
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      bytes = static_cast<double>(bench::live_heap_bytes() - before);
    }
    state.ResumeTiming();
  }
  const double cells = static_cast<double>(state.range(0));
  state.counters["bytes_per_cell"] = bytes / cells;
  state.counters["us_per_cell"] = seconds * 1e6 / cells / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RepeaterOpen)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_RepeaterGrowShrink(benchmark::State& state) {
  const Value list = items(state.range(0));
  double left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Session s;
      s.set("view_models.scroll_list_view.items", Value(List{}));
      s.open(fixtures::kScrollList);
      s.frame(0);
      const std::size_t before = bench::live_heap_bytes();
      state.ResumeTiming();
      s.set("view_models.scroll_list_view.items", list);
      s.frame(0);
      s.set("view_models.scroll_list_view.items", Value(List{}));
      s.frame(0);
      state.PauseTiming();
      left = static_cast<double>(bench::live_heap_bytes()) - static_cast<double>(before);
    }
    state.ResumeTiming();
  }
  state.counters["bytes_left"] = left;
}
BENCHMARK(BM_RepeaterGrowShrink)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_RepeaterShow(benchmark::State& state) {
  Session s;
  s.set("view_models.scroll_list_view.items", items(state.range(0)));
  s.open(fixtures::kScrollList);
  s.frame(0);
  s.take_output();
  std::size_t bytes = 0;
  s.write_lines_to([&](std::string_view line) { bytes = line.size(); });
  for (auto _ : state) s.show_line("/");
  state.counters["line_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RepeaterShow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ui
