// The battle HUD root on the sample fixture (samples/battle_hud.json): a phone match in
// progress with ten players in two teams, a capture point, the weapon set, the info panel and
// the touch layer injected into its mountpoint.
//
// BM_HudOpen opens the root, injects the touch layer and lays them out once. BM_HudIdleFrame
// brings the open HUD up to date when nothing changed. BM_HudChangedFieldFrame changes the
// player's health, which the touch layer's health bar draws, then runs bindings, layout and one
// hit test.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/driver/scenario.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "session_bench.hpp"

namespace ui {
namespace {

constexpr const char* kFlowState = "Battle";

const Scenario& sample() {
  static const Scenario sc = bench::read_sample("battle_hud.json");
  return sc;
}

// The sample's data alone: its screens are opened by `open_hud`, its flow state by the caller,
// and its events, which start notifications that animate for seconds, are left out.
void fill_data(Session& s) {
  bench::fill_sample_data(s, sample());
}

void open_hud(Session& s) {
  for (const ScenarioOpen& o : sample().open) {
    if (o.mountpoint.empty())
      s.open(o.key, o.state);
    else
      s.inject(o.key, o.mountpoint, o.state);
  }
  s.frame(0);
  s.scene().update();
}

void open_session(Session& s) {
  bench::open_session(s, fill_data, kFlowState, open_hud);
}

void BM_HudOpen(benchmark::State& state) {
  bench::time_open(state, fill_data, kFlowState, open_hud);
}
BENCHMARK(BM_HudOpen)->Unit(benchmark::kMicrosecond);

void BM_HudIdleFrame(benchmark::State& state) {
  Session s;
  open_session(s);
  for (auto _ : state) {
    s.runtime().settle();
    s.scene().update();
  }
  bench::count_controls(state, s);
}
BENCHMARK(BM_HudIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_HudChangedFieldFrame(benchmark::State& state) {
  Session s;
  open_session(s);
  input::Input& in = input::input(s.runtime());
  double health = 0.8;
  for (auto _ : state) {
    health = health < 0.1 ? 0.9 : health - 0.01;
    s.set("worlds.BattleWorld.entities.0.PlayerInfoComponent.hp_normalized", Value(health));
    s.runtime().settle();
    s.scene().update();
    benchmark::DoNotOptimize(in.target({640, 360}));
  }
  bench::count_controls(state, s);
}
BENCHMARK(BM_HudChangedFieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
