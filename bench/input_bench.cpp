// Input costs. BM_InputHitTest1000 hit-tests a point on a screen of 1,000 buttons, at the one
// lowest in the paint order (every other control is tried first). BM_InputMoveFrame is a frame
// of a list screen (a scroll area of 60 bordered buttons with labels, about 250 controls) in
// which the mouse moves over the buttons and no data changes: the move, the runtime's step and
// the layout update.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/client/client.hpp"
#include "runtime/input/input.hpp"

namespace ui {
namespace {

Node button_grid() {
  Record cells;
  for (int i = 0; i < 1000; ++i)
    cells.append(button()({Size({{"hfixed", 10}, {"vfixed", 10}}),
                           Anchor({{"left", 10.0 * (i % 40)}, {"top", 10.0 * (i / 40)}})}));
  return control()({Size({{"fill", 1}}), Value(cells)});
}

Node list_screen() {
  Record rows;
  for (int i = 0; i < 60; ++i)
    rows.append(bordered_button({{"text", "Row " + std::to_string(i)}, {"border", 2}})(
        {{"name", "row" + std::to_string(i)},
         Size({{"hfill", 1}, {"vfixed", 40}}),
         EmitSoundEvent({{"name", "click"}})}));
  return control()({
      Size({{"fill", 1}}),
      vscroll()({
          {"name", "list"},
          Size({{"hfixed", 400}, {"vfill", 1}}),
          Clip(),
          scroll_content()({Size({{"hfill", 1}, {"vchildren_sum", 1}}),
                            LinearLayout({{"axis", Vec2::Y}}), Value(rows)}),
      }),
  });
}

struct Screen {
  explicit Screen(const Node& tree)
      : scene(client.runtime(), layout::Device{}, [this] { return client.flow().top_level(); }) {
    client.open(tree, "bench.input", "Bench");
    input::input(client.runtime()).set_scene(&scene);
    scene.update();
  }
  ~Screen() { input::input(client.runtime()).set_scene(nullptr); }
  Client client;
  input::LayoutScene scene;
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
