// The battle HUD root over a match in progress: the player has picked, respawn is on, the kill
// streak and two effects are running and the network indicator is up.
//
// BM_HudOpen opens the root with all its overlays and lays it out once. BM_HudIdleFrame brings
// the open HUD up to date when nothing changed. BM_HudChangedFieldFrame changes one field that
// the HUD draws (the kill streak's progress), then runs bindings, layout and one hit test.
#include <benchmark/benchmark.h>

#include "runtime/client/world.hpp"
#include "runtime/driver/session.hpp"
#include "session_bench.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/bindings.hpp"

namespace ui {
namespace {

void fill_data(Session& s) {
  s.set("worlds.BattleWorld.BattleStateInfoSingleComponent", parse_json(R"({
      "player_first_pick": true, "respawn_allowed": true, "player_is_alive": true})"));
  s.set("worlds.BattleWorld.BattleStateInfoSingleComponent.state", BattleState.BATTLE);
  s.set("worlds.BattleWorld.BattleTutorialUISingleComponent.is_tutorial_battle", false);
  s.set("worlds.BattleWorld.HudConfigSingleComponent", parse_json(R"({
      "show_controls": true, "show_dev_buttons": false,
      "get_size": {"$callable": "hud.get_size"}, "get_color": {"$callable": "hud.get_color"},
      "layout_descr": {"controls": {
        "service": {"size": [80, 80], "color": [1, 1, 1, 0.5],
                    "x_anchor": {"$enum": "PositionAnchor.TRAILING"},
                    "y_anchor": {"$enum": "PositionAnchor.LEADING"}},
        "network": {"size": [40, 30], "color": [1, 1, 1, 0.8],
                    "x_anchor": {"$enum": "PositionAnchor.LEADING"},
                    "y_anchor": {"$enum": "PositionAnchor.LEADING"}}}},
      "layout_state": {"controls": {"service": {"position": [20, 20]},
                                    "network": {"position": [20, 20]}}}})"));
  s.set("worlds.BattleWorld.FollowCamInfoSingleComponent.active", false);
  s.set("worlds.BattleWorld.NetworkStatusSingleComponent.state", "yellow");
  s.set("worlds.Flow.FlowSingleComponent.active_states.HUD", true);
  s.set("worlds.Flow.VoiceChatSingleComponent.enabled", true);
  s.set("worlds.Flow.TutorialModelSingleComponent.battle_tutorial_state",
        BattleTutorialUIState.VISIBLE);
  auto& world = s.data().world("BattleWorld");
  const EntityId self = world.create_entity();
  world.add_component(self, "SelfComponent");
  world.add_component(
      self, "KillsStreakStatusComponent",
      Value(Record{{"progress", 0.4}, {"max_streak_lvl", 5}, {"current_streak_lvl", 3}}));
  const double effects[2][4] = {{1000, 1, 0.3, 1}, {2000, 0, 0.6, 3}};
  for (const auto& e : effects)
    world.add_component(world.create_entity(), "EffectInfoComponent",
                        Value(Record{{"start_time_ms", e[0]},
                                     {"is_visible", true},
                                     {"is_positive", e[1] > 0},
                                     {"progress", e[2]},
                                     {"icon", e[3]}}));
}

void open_hud(Session& s) {
  s.open("client_ext.ui.battle.hud", "Battle");
  s.frame(0);
  s.scene().update();
}

using bench::count;

void BM_HudOpen(benchmark::State& state) {
  bench::time_open(state, fill_data, "Battle", open_hud);
}
BENCHMARK(BM_HudOpen)->Unit(benchmark::kMicrosecond);

void BM_HudIdleFrame(benchmark::State& state) {
  Session s;
  fill_data(s);
  s.client().flow().add_state("Battle");
  open_hud(s);
  for (auto _ : state) {
    s.runtime().settle();
    s.scene().update();
  }
  state.counters["controls"] = static_cast<double>(count(*s.screens().front()));
}
BENCHMARK(BM_HudIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_HudChangedFieldFrame(benchmark::State& state) {
  Session s;
  fill_data(s);
  s.client().flow().add_state("Battle");
  open_hud(s);
  input::Input& in = input::input(s.runtime());
  double progress = 0.4;
  for (auto _ : state) {
    progress = progress > 0.9 ? 0.1 : progress + 0.01;
    s.set("worlds.BattleWorld.entities.0.KillsStreakStatusComponent.progress", Value(progress));
    s.runtime().settle();
    s.scene().update();
    benchmark::DoNotOptimize(in.target({640, 360}));
  }
  state.counters["controls"] = static_cast<double>(count(*s.screens().front()));
}
BENCHMARK(BM_HudChangedFieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
