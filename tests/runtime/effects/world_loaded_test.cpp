/*
 * Checks that a client's report of a loaded world sets off the action runners of a control that
 * carries a WorldLoadedSignal. The runtime keeps the loaded state per world; when the signal's
 * world becomes loaded, a runner with the trigger WORLD_LOADED plays a file that shows a hidden
 * marker. The marker's visibility therefore tells that the signal arrived, and action_plays() how
 * many times. The last test checks the stored state alone, without a screen.
 */
#include "runtime/effects/world_loaded.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/skeletal.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/states/states.hpp"

namespace ui {
namespace {

// What the scenario step `world_loaded` does: the client's report, then live values settle.
void report_loaded(Session& s, std::string_view world, bool loaded = true) {
  effects::report_world_loaded(s.runtime(), world, loaded);
  s.frame(0);
}

// A control "marker" declared hidden, which a world-loaded signal of `world` reveals through an
// action runner playing a file that shows it; the runner stands before or after the signal.
Node signal_screen(std::string_view world, bool runner_first) {
  // Both orders use these same two parts, so the variants differ in nothing but their place in the
  // control.
  const Value runner = ActionRunner({{"trigger", WORLD_LOADED}, {"animation", "/tests/show.act"}});
  const Value signal = WorldLoadedSignal({{"world", std::string(world)}});
  return control()({
      {"name", "screen"},
      Size({{"fill", 1}}),
      control()({
          {"name", "marker"},
          Size({{"fixed", 40}}),
          Visibility({{"visible", false}}),
          runner_first ? runner : signal,
          runner_first ? signal : runner,
      }),
  });
}

class Signal {
 public:
  explicit Signal(std::string_view world = "BackgroundFxWorld", bool runner_first = true,
                  bool loaded_before = false) {
    // The file has no length and shows its control at 0, so frames of zero length are enough to
    // see its effect.
    animations(s.runtime()).add("/tests/show.act", parse_animation("duration 0\nshow 0\n", "show"));
    // Has to come before the screen opens, as this is the case of a world already loaded when the
    // signal is made. The world is the same as the default of `world`.
    if (loaded_before) report_loaded(s, "BackgroundFxWorld");
    s.client().open(signal_screen(world, runner_first), "tests.effects.world_loaded", "Lobby");
    s.frame(0);
  }
  bool shown() { return s.get("marker").visible(); }
  std::size_t plays() { return action_plays(s.get("marker")); }
  Session s;
};

TEST(WorldLoadedSignal, TheRunnersPlayWhenItsWorldLoads) {
  Signal g;
  EXPECT_FALSE(g.shown());
  EXPECT_EQ(g.plays(), 0u);
  report_loaded(g.s, "BattleWorld");
  EXPECT_FALSE(g.shown()) << "another world's loading is no signal";
  report_loaded(g.s, "BackgroundFxWorld");
  g.s.frame(0);
  EXPECT_TRUE(g.shown());
  EXPECT_EQ(g.plays(), 1u);
  report_loaded(g.s, "BackgroundFxWorld");
  EXPECT_EQ(g.plays(), 1u) << "a report of what is already so changes nothing";
}

TEST(WorldLoadedSignal, AWorldLoadedBeforeTheControlSignalsAtOnceWhateverTheOrder) {
  for (const bool runner_first : {true, false}) {
    // No report follows the opening, so the signal has to go by the stored state instead of
    // waiting for a change. When it stands ahead of the runner, it must still reach the runner
    // placed after it.
    Signal g("BackgroundFxWorld", runner_first, true);
    EXPECT_TRUE(g.shown()) << runner_first;
    EXPECT_EQ(g.plays(), 1u) << runner_first;
  }
}

TEST(WorldLoadedSignal, EachLoadAfterAnUnloadSignalsAgain) {
  Signal g;
  report_loaded(g.s, "BackgroundFxWorld");
  // The unload plays nothing itself but makes the next load a change again: load, unload, load
  // gives two plays, where two loads in a row give one.
  report_loaded(g.s, "BackgroundFxWorld", false);
  report_loaded(g.s, "BackgroundFxWorld");
  EXPECT_EQ(g.plays(), 2u);
}

TEST(WorldLoadedSignal, WithoutAWorldItListensToTheBattle) {
  Session s;
  animations(s.runtime()).add("/tests/show.act", parse_animation("duration 0\nshow 0\n", "show"));
  // Written out here because signal_screen() always names a world, and this test is about leaving
  // it out: the signal then answers to "BattleWorld".
  s.client().open(control()({
                      {"name", "marker"},
                      Size({{"fixed", 40}}),
                      Visibility({{"visible", false}}),
                      WorldLoadedSignal(),
                      ActionRunner({{"trigger", WORLD_LOADED}, {"animation", "/tests/show.act"}}),
                  }),
                  "tests.effects.world_loaded_battle", "Battle");
  s.frame(0);
  report_loaded(s, "BattleWorld");
  s.frame(0);
  EXPECT_TRUE(s.get("marker").visible());
}

TEST(WorldLoadedSignal, TheClientsReportNamesAWorld) {
  Session s;
  EXPECT_FALSE(effects::world_loaded(s.runtime(), "Flow"));
  // Without a third argument the report means "loaded". It touches only the world it names, so
  // "BattleWorld" still reads as not loaded afterwards.
  effects::report_world_loaded(s.runtime(), "Flow");
  EXPECT_TRUE(effects::world_loaded(s.runtime(), "Flow"));
  EXPECT_FALSE(effects::world_loaded(s.runtime(), "BattleWorld"));
  // An unknown world is refused, not remembered. The call goes straight to the runtime, so the
  // exception is std::invalid_argument and not the driver's DriverError.
  EXPECT_THROW(effects::report_world_loaded(s.runtime(), "Moon"), std::invalid_argument);
}

}  // namespace
}  // namespace ui
