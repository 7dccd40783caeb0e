// One line of a price in a level cell's price hint: the element's key ("silver", "gold", "keys"
// or "time") chooses the icon, and its value, already formatted, is shown beside it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse::discount_info {

inline constexpr std::string_view CURRENCY_CELL_KEY =
    "client_ext.ui.lobby.warehouse.discount_info.currency_cell";
inline constexpr std::string_view HOURGLASS_ICON_SPRITE =
    "/client_ext/sprites/shared/hourglass-icon.sprite";
inline constexpr std::string_view SILVER_SMALL_SPRITE =
    "/client_ext/sprites/shared/currency-silver-small.sprite";
inline constexpr std::string_view GOLD_SMALL_SPRITE =
    "/client_ext/sprites/shared/currency-gold-small.sprite";
inline constexpr std::string_view KEYS_SPRITE = "/client_ext/sprites/shared/currency-keys.sprite";

// A row "currency_cell", 3 points apart, 24 high, as wide as its parts and centred: the icon of
// `key` at its natural size ("time" the grey hourglass 2 points above the row's bottom, "silver"
// and "gold" their small coins 4 below it, "keys" on it; another key none), then "value", `item`
// in REGULAR black on the row's bottom.
Node currency_cell();

}  // namespace ui::lobby::warehouse::discount_info
