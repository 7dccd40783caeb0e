// A labelled bar of the player panel (armour pieces, health; also the killcam's): an icon and a
// label over a two-part strip, the filled part as long as the value's share.
//
//   player_panel_bar({{"progress", bind("player[0].hp_normalized")},
//                     {"bg", bind("1 - player[0].hp_normalized")},
//                     {"has_progress", bind("player[0].hp_normalized > 0")},
//                     {"has_bg", bind("player[0].hp_normalized < 1")},
//                     {"normal_color", S.PLAYER_PANEL.PROGRESS_HP_COLOR},
//                     {"alert_color", COLOR.RED}, ...})({
//       Size({{"vfill", 1}}),
//   })
//
// Props: `state` ("normal" or "alert", default "normal") picks `normal_color` or
// `alert_color` as the state variable `fill_color`; `progress` and `bg` are the layout weights
// of the filled and the empty part, `has_progress` and `has_bg` show them; `icon_sprite`
// (no icon without it), `icon_frame` (0), `icon_width` (10), `icon_color` (`COLOR.WHITE`);
// `label_text` with `label_font` (no label without both).
//
// The column "equip_progress": the label row (weight 1; "icon", "label") over the strip
// (weight 0.5), in which the filled part (full height, at least 8 points wide) and the empty
// part (half height on the bottom edge, at least 6) share the width by their weights.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

inline constexpr std::string_view PROGRESS_FILL_SPRITE =
    "/client_ext/sprites/shared/progress_bar_big.sprite";
inline constexpr std::string_view PROGRESS_BG_SPRITE =
    "/client_ext/sprites/shared/progress_bar_bg.sprite";
inline constexpr std::string_view EQUIP_SPRITE = "/client_ext/sprites/battle/equip.sprite";

Node player_panel_bar(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle
