// Instantiation and live-update costs of the runtime's core.
//
// BM_Instantiate builds and destroys a 505-control screen; its items/s is controls per second
// and `bytes_per_control` what a live control of the screen holds on the heap. Argument 0: plain
// controls with a size and an anchor; 1: the same, each with one live binding (a visibility
// switch bound to a view model field); 2: the same, each with a state holder of two states.
// BM_IdleFrame steps a frame in which no
// data changed, with 100 and with 10,000 live bindings: the two times should match.
// BM_OneFieldChange changes one field read by one binding among 10,000 readers of other fields.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/control_count.hpp"
#include "bench/heap.hpp"
#include "bench/null_port.hpp"
#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "client_ext/ui/stdlib/states.hpp"
#include "client_ext/ui/stdlib/visibility.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

using bench::NullPort;

constexpr int kControls = bench::kInstanceScreenControls;

enum Extra { kPlain, kOneBinding, kTwoStates };

// 1 root + 24 rows of 1 + 20 cells: 505 controls, each with what `extra` adds.
Node screen(Extra extra) {
  auto more = [extra]() -> Value {
    if (extra == kOneBinding) return Visibility({{"visible", bind("view.shown")}});
    if (extra == kTwoStates)
      return StateHolder({{"state", "normal"},
                          StateList({{"normal", StateEntry({{"alpha", 1}})},
                                     {"pressed", StateEntry({{"alpha", 0.5}})}})});
    return Value();
  };
  Record rows;
  for (int r = 0; r < 24; ++r) {
    Record cells;
    for (int c = 0; c < 20; ++c)
      cells.append(
          control()({Size({{"hfixed", 10}, {"vfixed", 10}}), Anchor({{"left", c}}), more()}));
    rows.append(control()({Size({{"hfill", 1}, {"vfixed", 10}}), more(), Value(cells)}));
  }
  return control()(
      {{"name", "root"}, kind_root("BenchView")(), Size({{"fill", 1}}), more(), Value(rows)});
}

struct ViewContext final : Behavior {
  bool declares_names() const override { return true; }
  void attach(UiRuntime& rt, Control& c, std::size_t) const override {
    ContextEntry e;
    e.name = "view";
    e.kind = ContextEntry::Kind::View;
    e.plain.view = &rt.data().view_model("bench_view").root();
    c.add_context(std::move(e));
  }
};

void BM_Instantiate(benchmark::State& state) {
  ClientData data;
  NullPort port;
  UiRuntime rt(data, port);
  rt.behaviors().add("BenchView", std::make_unique<ViewContext>());
  data.view_model("bench_view").set("shown", true);
  const Node tree = screen(static_cast<Extra>(state.range(0)));
  rt.destroy(rt.instantiate(tree, "bench.screen", nullptr, "Bench"));  // read the templates once
  const std::size_t before = bench::live_heap_bytes();
  auto kept = rt.instantiate(tree, "bench.screen", nullptr, "Bench");
  const std::size_t held = bench::live_heap_bytes() - before;
  rt.destroy(std::move(kept));
  for (auto _ : state) {
    auto root = rt.instantiate(tree, "bench.screen", nullptr, "Bench");
    benchmark::DoNotOptimize(root.get());
    rt.destroy(std::move(root));
  }
  state.SetItemsProcessed(state.iterations() * kControls);
  state.counters["bytes_per_control"] = static_cast<double>(held) / kControls;
}
BENCHMARK(BM_Instantiate)
    ->Arg(kPlain)
    ->Arg(kOneBinding)
    ->Arg(kTwoStates)
    ->Unit(benchmark::kMicrosecond);

struct LiveScreen {
  ClientData data;
  NullPort port;
  UiRuntime rt{data, port};
  std::unique_ptr<Control> root;
  std::size_t changes = 0;

  explicit LiveScreen(int bindings) {
    rt.behaviors().add("BenchView", std::make_unique<ViewContext>());
    DataTree& vm = data.view_model("bench_view");
    for (int i = 0; i < bindings; ++i) vm.set("f" + std::to_string(i), i);
    root = rt.instantiate(control()({kind_root("BenchView")()}), "bench.live", nullptr, "Bench");
    for (int i = 0; i < bindings; ++i)
      rt.watch(*root, bind("view.f" + std::to_string(i) + " + 1"),
               [this](const Value&) { ++changes; });
  }
  ~LiveScreen() { rt.destroy(std::move(root)); }
};

void BM_IdleFrame(benchmark::State& state) {
  LiveScreen s(static_cast<int>(state.range(0)));
  for (auto _ : state) s.rt.step(0.016);
  state.counters["evaluations"] = static_cast<double>(s.rt.evaluations());
}
BENCHMARK(BM_IdleFrame)->Arg(100)->Arg(10000);

void BM_OneFieldChange(benchmark::State& state) {
  LiveScreen s(10000);
  DataTree& vm = s.data.view_model("bench_view");
  const auto before = s.rt.evaluations();
  int n = 0;
  for (auto _ : state) {
    vm.set("f5000", ++n);
    s.rt.step(0.016);
  }
  state.counters["evaluations_per_change"] =
      static_cast<double>(s.rt.evaluations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneFieldChange);

}  // namespace
}  // namespace ui
