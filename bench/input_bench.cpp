// Input costs. BM_InputHitTest1000 hit-tests a point on a screen of 1,000 buttons, at the one
// lowest in the paint order (every other control is tried first). BM_InputMoveFrame is a frame
// of a list screen (a scroll area of 60 bordered buttons with labels, about 250 controls) in
// which the mouse moves over the buttons and no data changes: the move, the runtime's step and
// the layout update.
//
// BM_FrameIdle is a frame of the list screen in which nothing happens: the runtime's step, the
// layout update and a hit test. BM_FrameOneChange is the same after one bound label changed
// (`per_control_ns` divides it by the screen's controls). BM_HitTestAfterMove moves one of the
// 1,000 buttons (a bound anchor) and hit-tests: the write, the step, the layout update and the
// hit test; BM_MoveAlone is the same without the hit test, so that the difference is what the
// hit list costs after a move. BM_OpenWaitBattle opens the wait-for-battle dialog and lays it
// out for the first time, in a new layout scene each time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/control_count.hpp"
#include "client_ext/ui/shared/wait_battle.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/client/client.hpp"
#include "runtime/input/input.hpp"

namespace ui {
namespace {

// Button 500 (in the middle of the paint order) sits where the view model's `x` says.
Node button_grid() {
  Record cells;
  for (int i = 0; i < 1000; ++i) {
    const Value left = i == 500 ? bind("view.x") : Value(10.0 * (i % 40));
    cells.append(button()({Size({{"hfixed", 10}, {"vfixed", 10}}),
                           Anchor({{"left", left}, {"top", 10.0 * (i / 40)}})}));
  }
  return control()({Size({{"fill", 1}}),
                    DBJavaScriptContext({{"name", "view"}, {"model_name", "bench_view"}}),
                    Value(cells)});
}

// Row 30's label is the view model's `label`.
Node list_screen() {
  Record rows;
  for (int i = 0; i < 60; ++i)
    rows.append(
        bordered_button({{"text", i == 30 ? bind("view.label") : Value("Row " + std::to_string(i))},
                         {"border", 2}})({{"name", "row" + std::to_string(i)},
                                          Size({{"hfill", 1}, {"vfixed", 40}}),
                                          EmitSoundEvent({{"name", "click"}})}));
  return control()({
      Size({{"fill", 1}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "bench_view"}}),
      vscroll()({
          {"name", "list"},
          Size({{"hfixed", 400}, {"vfill", 1}}),
          Clip(),
          scroll_content()({Size({{"hfill", 1}, {"vchildren_sum", 1}}),
                            LinearLayout({{"axis", Vec2::Y}}), Value(rows)}),
      }),
  });
}

using bench::count;

struct Screen {
  explicit Screen(const Node& tree)
      : scene(client.runtime(), layout::Device{}, [this] { return client.flow().top_level(); }) {
    DataTree& vm = client.data().view_model("bench_view");
    vm.set("x", 0);
    vm.set("label", "Row 30");
    controls = count(client.open(tree, "bench.input", "Bench"));
    input::input(client.runtime()).set_scene(&scene);
    scene.update();
  }
  ~Screen() { input::input(client.runtime()).set_scene(nullptr); }
  Client client;
  input::LayoutScene scene;
  std::size_t controls = 0;
};

void BM_InputHitTest1000(benchmark::State& state) {
  Screen s(button_grid());
  input::Input& in = input::input(s.client.runtime());
  in.target({5, 5});  // builds the hit list once
  for (auto _ : state) benchmark::DoNotOptimize(in.target({5, 5}));
}
BENCHMARK(BM_InputHitTest1000);

void BM_InputMoveFrame(benchmark::State& state) {
  Screen s(list_screen());
  input::Input& in = input::input(s.client.runtime());
  double y = 0;
  for (auto _ : state) {
    y = y >= 700 ? 0 : y + 3;
    in.pointer_move({200, y});
    s.client.step(1.0 / 60);
    s.scene.update();
  }
}
BENCHMARK(BM_InputMoveFrame);

}  // namespace
}  // namespace ui

namespace ui {
namespace {

void BM_FrameIdle(benchmark::State& state) {
  Screen s(list_screen());
  input::Input& in = input::input(s.client.runtime());
  for (auto _ : state) {
    s.client.step(1.0 / 60);
    s.scene.update();
    benchmark::DoNotOptimize(in.target({200, 100}));
  }
  state.counters["controls"] = static_cast<double>(s.controls);
}
BENCHMARK(BM_FrameIdle);

void BM_FrameOneChange(benchmark::State& state) {
  Screen s(list_screen());
  input::Input& in = input::input(s.client.runtime());
  DataTree& vm = s.client.data().view_model("bench_view");
  const Value labels[2] = {Value("Row thirty"), Value("Row 30")};
  std::size_t n = 0;
  for (auto _ : state) {
    vm.set("label", labels[n++ & 1]);
    s.client.step(1.0 / 60);
    s.scene.update();
    benchmark::DoNotOptimize(in.target({200, 100}));
  }
  state.counters["controls"] = static_cast<double>(s.controls);
  state.counters["per_control_ns"] = benchmark::Counter(
      static_cast<double>(s.controls) / 1e9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOneChange);

template <bool kHitTest>
void move_one_button(benchmark::State& state) {
  Screen s(button_grid());
  input::Input& in = input::input(s.client.runtime());
  DataTree& vm = s.client.data().view_model("bench_view");
  in.target({5, 5});
  std::size_t n = 0;
  for (auto _ : state) {
    vm.set("x", (n++ & 1) ? 0 : 5);
    s.client.step(1.0 / 60);
    s.scene.update();
    if (kHitTest) benchmark::DoNotOptimize(in.target({5, 5}));
  }
}
void BM_HitTestAfterMove(benchmark::State& state) {
  move_one_button<true>(state);
}
void BM_MoveAlone(benchmark::State& state) {
  move_one_button<false>(state);
}
BENCHMARK(BM_HitTestAfterMove);
BENCHMARK(BM_MoveAlone);

void BM_OpenWaitBattle(benchmark::State& state) {
  Client client;
  for (auto _ : state) {
    Control& screen = client.open(WAIT_BATTLE_KEY, "Bench");
    {
      input::LayoutScene scene(client.runtime(), layout::Device{},
                               [&] { return client.flow().top_level(); });
      scene.update();
      benchmark::DoNotOptimize(scene.revision());
    }
    client.close(screen);
  }
}
BENCHMARK(BM_OpenWaitBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
