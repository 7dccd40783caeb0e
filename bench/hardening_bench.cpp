// Costs that must grow with the input, not faster: each benchmark runs at a small and a large
// size, and ratios.cpp compares the large one, per item, with the small one (1 is linear).
//
// BM_ReadObjectKeys reads a JSON object of N keys as `uiproto expr --data` does;
// BM_ViewModelKeys opens a scenario whose view model holds N keys, as `uiproto run` does.
// BM_MeasureWord measures a text of N characters wrapped at 100 points, one unbreakable word
// (arg 1, a sprite's long file name) or spaced words (arg 0). BM_InjectNested injects the lobby
// into its own content mountpoint N times, each into the one before; BM_InjectHud appends the
// desktop HUD to the HUD root's touch mountpoint N times.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/driver/scenario.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/pango/text_shaper.hpp"
#include "runtime/values/record.hpp"

namespace ui {
namespace {

std::string object_of_keys(std::int64_t n) {
  std::string text = "{";
  for (std::int64_t i = 0; i < n; ++i)
    text += (i ? ", \"k" : "\"k") + std::to_string(i * 7919 % n) + "_" + std::to_string(i) +
            "\": " + std::to_string(i);
  return text + "}";
}

void BM_ReadObjectKeys(benchmark::State& state) {
  const std::string text = object_of_keys(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(parse_json(text, "keys.json"));
}
BENCHMARK(BM_ReadObjectKeys)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_ViewModelKeys(benchmark::State& state) {
  const std::string text = R"({"view_models": {"big_view": )" + object_of_keys(state.range(0)) +
                           R"(}, "open": "client_ext.ui.empty", "steps": []})";
  for (auto _ : state) {
    Session s;
    run_scenario(read_scenario(parse_json(text, "keys.json")), s, [](const Value&) {});
  }
}
BENCHMARK(BM_ViewModelKeys)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_MeasureWord(benchmark::State& state) {
  static const pango::TextShaper shaper;
  const auto n = static_cast<std::size_t>(state.range(0));
  std::string text(n, 'a');
  if (state.range(1) == 0)
    for (std::size_t i = 7; i < n; i += 8) text[i] = ' ';
  const draw::FontRef font{"", 10, false, false};
  for (auto _ : state) benchmark::DoNotOptimize(shaper.measure(text, font, 100.0));
}
BENCHMARK(BM_MeasureWord)
    ->Args({4000, 0})
    ->Args({32000, 0})
    ->Args({4000, 1})
    ->Args({32000, 1})
    ->Unit(benchmark::kMillisecond);

void inject_times(benchmark::State& state, const char* root, const char* state_name,
                  const char* key, const char* mountpoint) {
  for (auto _ : state) {
    Session s;
    s.open(root, state_name);
    for (std::int64_t i = 0; i < state.range(0); ++i) s.inject(key, mountpoint);
  }
}

void BM_InjectNested(benchmark::State& state) {
  inject_times(state, "client_ext.ui.lobby.lobby", "Lobby", "client_ext.ui.lobby.lobby",
               "content_tab_mountpoint");
}
BENCHMARK(BM_InjectNested)->Arg(125)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InjectHud(benchmark::State& state) {
  inject_times(state, "client_ext.ui.battle.hud", "HUD", "client_ext.ui.battle.hud_pc",
               "touchscreen_mountpoint");
}
BENCHMARK(BM_InjectHud)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ui
