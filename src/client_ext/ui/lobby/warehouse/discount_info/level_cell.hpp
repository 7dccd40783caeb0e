// One level of the level-up table: whether it is received, under upgrade, blocked or discounted,
// and above it, while it is the selected level, the price of upgrading to it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse::discount_info {

inline constexpr std::string_view LEVEL_CELL_KEY =
    "client_ext.ui.lobby.warehouse.discount_info.level_cell";
inline constexpr std::string_view SELECT_LEVEL_EVENT = "select_level_discount_cell";
inline constexpr std::string_view INFO_ICON_SPRITE = "/client_ext/sprites/shared/info-icon.sprite";
inline constexpr double LEVEL_CELL_WIDTH = 50;
inline constexpr double LEVEL_CELL_HEIGHT = 112;

// A button "level_cell", LEVEL_CELL_WIDTH x LEVEL_CELL_HEIGHT on black at alpha 0.3, tagged
// "level_" and `item.level`, with `selected_level` (the table's `discount_info.selectedLevel`)
// in a data context of its own. It takes taps only while `item.received` is false or
// `item.upgrading` is true; a tap sends SELECT_LEVEL_EVENT with `item.level` to the default
// target and plays CLICK. Its parts: "info_icon" while it takes taps; "top_bar"; the level mark
// of `item.level`; the discount badge while `item.hasDiscount`; the received mark while it does
// not take taps; "lock_icon" while `item.blocked`; and "level_hint" while `item.level` is the
// selected level: over a down arrow, on white, "base_block" (titled "upgrade_price_before_title"
// with a discount, else "upgrade_price_title", listing `item.priceBase`) and, with a discount, a
// grey separator and "discount_block" ("upgrade_price_after_title", `item.priceWithDiscount`).
Node level_cell();

}  // namespace ui::lobby::warehouse::discount_info
