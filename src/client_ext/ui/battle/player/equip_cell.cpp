/*
 * Fills the generic player bar with one armour piece's live values and registers the result as a
 * prototype for the panel's loop.
 */
#include "client_ext/ui/battle/player/equip_cell.hpp"

#include "client_ext/ui/battle/player/bar.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::player {

// Armour 30 of 120 gives weights 0.25 and 0.75 with both parts shown; at 120 of 120 `has_bg` turns
// false. The state is fixed, so `alert_color` is there only to satisfy the bar's check.
Node equip_cell() {
  return player_panel_bar({
      {"progress", bind("item.armor / item.max_armor")},
      {"has_progress", bind("item.armor > 0")},
      {"bg", bind("1 - item.armor / item.max_armor")},
      {"has_bg", bind("item.armor < item.max_armor")},
      {"state", "normal"},
      {"normal_color", S.PLAYER_PANEL.PROGRESS_AP_COLOR},
      {"alert_color", COLOR.RED},
      {"icon_sprite", EQUIP_SPRITE},
      {"icon_frame", bind("item.type")},
      {"icon_width", S.PLAYER_PANEL.ICON_SIZE},
      {"icon_color", S.PLAYER_PANEL.ICON_COLOR},
      {"label_text", bind("item.armor_str(item.armor, item.max_armor)")},
      {"label_font", S.PLAYER_PANEL.PROGRESS_FONT},
  })({
      Size({{"vfill", 1}, {"hfixed", 0}}),
      LinearLayoutHint({{"grow", 1}}),
  });
}

namespace {
// The panel names this cell by key alone, so the registration must use the same `EQUIP_CELL`.
const PrototypeRegistration registration{EQUIP_CELL, &equip_cell};
}  // namespace

}  // namespace ui::battle::player
