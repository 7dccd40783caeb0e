/*
 * Turns a table of state names and sprite paths into one image control whose picture follows its
 * state, and supplies the table for ping kinds.
 */
#include "client_ext/ui/battle/ping_markers/ping_marker_icon.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::ping_markers {

Node icon_by_state(const Record& props, const Record& sprites, const Site& site) {
  TraceScope frame(site);
  Record entries;
  // Each pair becomes a state of its own: "ally" yields an entry whose `icon_path` is the ally
  // sprite's path.
  for (const auto& [state, sprite] : sprites.named())
    entries.set(state, StateEntry({{"icon_path", sprite}}));
  // The image reads `icon_path` from the state holder placed on it, so this name must match the
  // one set in the loop above.
  return texture_rect({{"sprite", state_var("icon_path")},
                       {"draw_mode", DrawMode.FIT},
                       {"color", props["color"]},
                       {"color_inherit", props["color_inherit"]}})({
      StateHolder({{"state", props["state"]}, StateList(entries)}),
  });
}

Node ping_marker_icon(const Record& props, const Site& site) {
  return icon_by_state(
      props,
      {
          {"cancel", "/client_ext/sprites/battle/ping_negative.sprite"},
          {"confirm", "/client_ext/sprites/battle/ping_affirm.sprite"},
          {"location", "/client_ext/sprites/battle/ping_location.sprite"},
          {"ally", "/client_ext/sprites/battle/ping_ally.sprite"},
          {"enemy", "/client_ext/sprites/battle/ping_enemy.sprite"},
          {"capture_point", "/client_ext/sprites/battle/ping_capture_point.sprite"},
          {"defend_point", "/client_ext/sprites/battle/ping_defend_point.sprite"},
          {"token", "/client_ext/sprites/battle/ping_token.sprite"},
          {"hidden", ""},
      },
      site);
}

}  // namespace ui::battle::ping_markers
