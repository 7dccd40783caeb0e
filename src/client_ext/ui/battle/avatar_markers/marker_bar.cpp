/*
 * Builds progress bars coloured by side. `side_holder` maps "ally" or "enemy" to `fill_color` and
 * `background_color`, and the bars draw with those two variables instead of fixed colours. The two
 * registered prototypes choose the side from `item.is_teammate`.
 */
#include "client_ext/ui/battle/avatar_markers/marker_bar.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::avatar_markers {

namespace {

const auto& AM = S.AVATAR_MARKER;

Node side_holder(const Value& state) {
  auto entry = [](Color fill, Color background) {
    return StateEntry({{"fill_color", fill}, {"background_color", background}});
  };
  return StateHolder({
      {"state", state},
      StateList({
          {"ally", entry(AM.PROGRESS_ALLY_COLOR, AM.PROGRESS_ALLY_BACKGROUND_COLOR)},
          {"enemy", entry(AM.PROGRESS_ENEMY_COLOR, AM.PROGRESS_ENEMY_BACKGROUND_COLOR)},
      }),
  });
}

const char* const SIDE = "if item.is_teammate then \"ally\" else \"enemy\"";

}  // namespace

// A missing `state` falls back to "ally", so the holder always has a state to start from.
Node marker_bar(const Record& props, const Site& site) {
  TraceScope frame(site);
  return progress_bar({{"progress", props["progress"]},
                       {"fill_color", state_var("fill_color")},
                       {"background_color", state_var("background_color")}})({
      {"name", "bar"},
      side_holder(holds(props["state"]) ? props["state"] : Value("ally")),
  });
}

// With `item.ap` 30 and `item.max_ap` 120 the bar is filled to 0.25 of its width.
Node ap_progress_bar() {
  return marker_bar({{"progress", bind("item.ap / item.max_ap")}, {"state", bind(SIDE)}})({
      Size({{"hfixed", AM.EQUIP_WIDTH}, {"vfill", 1}}),
  });
}

// The fixed width of 0 leaves the whole width to the layout weight: in a 200-point row, two cells
// of weight 1 and 3 get 50 and 150 points.
Node bar_cell() {
  return control()({
      {"name", "bar cell"},
      side_holder(bind(SIDE)),
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", bind("item.weight")}}),
      BattleColorRect({{"color", state_var("background_color")}}),
      control()({
          {"name", "bar cell progress"},
          Size({{"hfill", bind("item.progress")}, {"vfill", 1}}),
          BattleColorRect({{"color", state_var("fill_color")}}),
      }),
  });
}

namespace {
const PrototypeRegistration ap_registration{AP_PROGRESS_BAR_KEY, &ap_progress_bar};
const PrototypeRegistration cell_registration{BAR_CELL_KEY, &bar_cell};
}  // namespace

}  // namespace ui::battle::avatar_markers
