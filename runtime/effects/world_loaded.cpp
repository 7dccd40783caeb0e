#include "runtime/effects/world_loaded.hpp"

#include <stdexcept>
#include <string>

#include "runtime/data/data_tree.hpp"
#include "runtime/effects/registration.hpp"
#include "runtime/flow/triggers.hpp"

namespace ui::effects {

namespace {

constexpr std::string_view kKind = "WorldLoadedSignal";

// What the client reported of each world, a flag by world name, in a tree so that the signals
// reading it are told of a change.
struct WorldLoads final : UiRuntime::Service {
  DataTree tree{"world loads", Value(Record{{"BattleWorld", Value(false)},
                                            {"Flow", Value(false)},
                                            {"BackgroundFxWorld", Value(false)}})};
};

class WorldLoadedBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    const Value w = rt.field(c, i, "world");
    const std::string name = w.is_text() ? w.text() : std::string("BattleWorld");
    try {
      rt.data().world(name);
    } catch (const std::invalid_argument& e) {
      rt.diagnostics().add(component_source(c, i), e.what());
      return;
    }
    const DataTree* loads = &rt.service<WorldLoads>().tree;
    const Value loaded = rt.watch_with(
        c,
        [loads, name](ReadRecorder* rec) { return to_value(loads->root().member(name, rec), rec); },
        [&rt, &c](const Value& now) {
          if (now.is_flag() && now.flag()) rt.raise(c, Value(std::string(WORLD_LOADED_TRIGGER)));
        });
    // Made while its world stands loaded: the signal has come for this control too.
    if (loaded.is_flag() && loaded.flag()) rt.raise(c, Value(std::string(WORLD_LOADED_TRIGGER)));
  }
};

}  // namespace

void report_world_loaded(UiRuntime& rt, std::string_view world, bool loaded) {
  rt.data().world(world);
  rt.service<WorldLoads>().tree.set(Path{std::string(world)}, Value(loaded));
}

bool world_loaded(UiRuntime& rt, std::string_view world) {
  const DataNode* n = rt.service<WorldLoads>().tree.find(Path{std::string(world)});
  return n && n->value().is_flag() && n->value().flag();
}

void add_world_loaded_behavior(BehaviorTable& table) {
  table.add(kKind, std::make_unique<WorldLoadedBehavior>());
}

}  // namespace ui::effects
