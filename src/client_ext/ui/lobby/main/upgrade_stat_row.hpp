// One line of an upgrade's statistics, the element `item` of a stat list: its name, value and
// change.
#pragma once

#include <string_view>

#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view UPGRADE_STAT_ROW_KEY =
    "client_ext.ui.lobby.main.upgrade_stat_row";
inline constexpr Color UPGRADE_DELTA_COLOR = Color::rgba(0x45993bff);

// A row "upgrade_stat_row", 10 apart, as wide as its three texts and as high as the tallest,
// each on the row's bottom: "title" (`item.title`, REGULAR), "value" (`item.value`, H2) and
// "delta" (`item.delta`, REGULAR, green).
Node upgrade_stat_row();

}  // namespace ui::lobby::main
