// Layout costs.
//
// BM_LayoutFull lays out a 1,001-control tree of nested rows and columns (no text) again after a
// device change: every size measured and every control placed. BM_LayoutFirst is the first
// layout of a screen just opened in a new runtime, so every control's props are read from
// templates no engine has seen, and the live ones watched. BM_LayoutFirstSeen is the first
// layout of another instance of a screen laid out before in the same runtime (a screen opened
// again): props without live values come from their templates. `ns_per_control` against the
// 500 ns target is `vs_target`; only the engine's construction and its first update are timed.
// BM_LayoutNested lays out a chain of nested columns and rows DEPTH levels deep, each sized by its
// children: `measures_per_control` stays flat as the depth grows when nothing is measured more than
// a few times. BM_LayoutOneChange changes one bound width deep in the 1,001-control tree and lays
// out again: `measured` and `placed` count the controls touched, and `vs_full` compares its time
// with a full layout of the same tree.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/control_count.hpp"
#include "bench/null_port.hpp"
#include "client_ext/ui/stdlib/bindings.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/layouts.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "runtime/layout/layout.hpp"

namespace ui {
namespace {

using bench::count;
using bench::NullPort;

// 1 column of 10 rows of 9 columns of 10 leaves: 1,001 controls. One leaf's width is bound.
Node wide_tree() {
  Record rows{Size({{"fill", 1}}),
              DBJavaScriptContext({{"name", "vm"}, {"model_name", "bench_layout"}})};
  for (int r = 0; r < 10; ++r) {
    Record cols{Size({{"hfill", 1}, {"vchildren_sum", 1}})};
    for (int c = 0; c < 9; ++c) {
      Record leaves{Size({{"hchildren_sum", 1}, {"vchildren_sum", 1}})};
      for (int l = 0; l < 10; ++l) {
        const Value w = r == 5 && c == 4 && l == 5 ? bind("vm.w") : Value(8 + l);
        leaves.append(control()({Size({{"hfixed", w}, {"vfixed", 6}})}));
      }
      cols.append(vbox({{"static_spacing", 1}})(leaves));
    }
    rows.append(hbox({{"static_spacing", 2}, {"dynamic_padding", true}})(cols));
  }
  return vbox({{"static_padding", 4}})(rows);
}

// Columns and rows alternating, DEPTH levels, each holding a leaf and the next level.
Node nested_tree(int depth) {
  Node inner = control()({Size({{"fixed", 10}})});
  for (int d = 0; d < depth; ++d) {
    const Record sizes{Size({{"hchildren_sum", 1}, {"vchildren_sum", 1}}),
                       control()({Size({{"fixed", 5}})}), inner};
    inner = d % 2 ? hbox({{"static_spacing", 1}})(sizes) : vbox({{"static_spacing", 1}})(sizes);
  }
  return inner;
}

struct Screen {
  ClientData data;
  NullPort port;
  UiRuntime rt{data, port};
  layout::SpriteSizes sprites;
  std::unique_ptr<Control> root;
  std::unique_ptr<layout::Engine> engine;
  std::size_t controls = 0;

  explicit Screen(const Node& tree, bool laid_out = true) {
    data.view_model("bench_layout").set("w", 10);
    root = rt.instantiate(tree, "bench.layout", nullptr, "Bench");
    controls = count(*root);
    if (laid_out) lay_out();
  }
  void lay_out() {
    engine = std::make_unique<layout::Engine>(rt, layout::Device{}, *root,
                                              layout::Options{nullptr, &sprites});
    engine->update();
  }
  ~Screen() {
    engine.reset();
    rt.destroy(std::move(root));
  }
  // Everything read and measured again.
  void full() {
    engine->set_device(engine->device());
    engine->update();
  }
};

// Per-control time of a timed loop body, and its ratio to the 500 ns target.
void per_control(benchmark::State& state, double total_ns, std::size_t controls) {
  const double ns = state.iterations() ? total_ns / static_cast<double>(state.iterations()) /
                                             static_cast<double>(controls)
                                       : 0;
  state.counters["controls"] = static_cast<double>(controls);
  state.counters["ns_per_control"] = ns;
  state.counters["vs_target"] = ns / 500;
}

double elapsed_ns(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - since).count();
}

// Every size measured and every control placed again (a device change).
void BM_LayoutFull(benchmark::State& state) {
  Screen s(wide_tree());
  double total = 0;
  for (auto _ : state) {
    const auto t = std::chrono::steady_clock::now();
    s.full();
    total += elapsed_ns(t);
  }
  per_control(state, total, s.controls);
}
BENCHMARK(BM_LayoutFull)->Unit(benchmark::kMicrosecond);

// A screen just opened in a new runtime: its templates' props read, live ones watched.
void BM_LayoutFirst(benchmark::State& state) {
  const Node tree = wide_tree();
  double total = 0;
  std::size_t controls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Screen>(tree, false);
    controls = s->controls;
    state.ResumeTiming();
    const auto t = std::chrono::steady_clock::now();
    s->lay_out();
    total += elapsed_ns(t);
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
  per_control(state, total, controls);
}
BENCHMARK(BM_LayoutFirst)->Unit(benchmark::kMicrosecond);

// Another instance of a screen laid out before: only its live props are read.
void BM_LayoutFirstSeen(benchmark::State& state) {
  const Node tree = wide_tree();
  Screen s(tree);
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto again = s.rt.instantiate(tree, "bench.layout", nullptr, "Bench");
    state.ResumeTiming();
    const auto t = std::chrono::steady_clock::now();
    {
      layout::Engine e(s.rt, layout::Device{}, *again, layout::Options{nullptr, &s.sprites});
      e.update();
      total += elapsed_ns(t);
    }
    state.PauseTiming();
    s.rt.destroy(std::move(again));
    state.ResumeTiming();
  }
  per_control(state, total, s.controls);
}
BENCHMARK(BM_LayoutFirstSeen)->Unit(benchmark::kMicrosecond);

void BM_LayoutNested(benchmark::State& state) {
  Screen s(nested_tree(static_cast<int>(state.range(0))));
  std::size_t measured = 0;
  for (auto _ : state) {
    s.full();
    measured = s.engine->last_update().measured;
  }
  state.counters["controls"] = static_cast<double>(s.controls);
  state.counters["measures_per_control"] =
      static_cast<double>(measured) / static_cast<double>(s.controls);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(s.controls));
}
BENCHMARK(BM_LayoutNested)->Arg(4)->Arg(8)->Arg(17)->Unit(benchmark::kMicrosecond);

void BM_LayoutOneChange(benchmark::State& state) {
  Screen s(wide_tree());
  // A full layout of the same tree, timed here so that the ratio comes from one run.
  constexpr int kFullRuns = 50;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kFullRuns; ++i) s.full();
  const double full_ns = elapsed_ns(t0) / kFullRuns;
  DataTree& vm = s.data.view_model("bench_layout");
  int w = 10;
  layout::UpdateStats stats;
  double total_ns = 0;
  for (auto _ : state) {
    w = w == 10 ? 20 : 10;
    const auto a = std::chrono::steady_clock::now();
    vm.set("w", w);
    s.rt.step(0);
    s.engine->update();
    total_ns += elapsed_ns(a);
    stats = s.engine->last_update();
  }
  state.counters["controls"] = static_cast<double>(s.controls);
  state.counters["measured"] = static_cast<double>(stats.measured);
  state.counters["placed"] = static_cast<double>(stats.placed);
  state.counters["vs_full"] =
      state.iterations() ? total_ns / static_cast<double>(state.iterations()) / full_ns : 0;
}
BENCHMARK(BM_LayoutOneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
