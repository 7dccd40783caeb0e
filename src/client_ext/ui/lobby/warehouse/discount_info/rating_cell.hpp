// A rating span of the level-up table: the rating reached over `item.levels` level cells.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse::discount_info {

inline constexpr std::string_view RATING_CELL_KEY =
    "client_ext.ui.lobby.warehouse.discount_info.rating_cell";
inline constexpr std::string_view RATING_ICON_SPRITE =
    "/client_ext/sprites/shared/rating-icon.sprite";

// "rating_span", as high as its content, its layout weight the width of `item.levels` level
// cells with their gaps (levels x 50 + (levels - 1) x 2). Inside, while `item.rating` is above
// 0, the full-width column "rating_cell": a 3-point bar and the down arrow in
// S.ACTION_BUTTON_NORMAL_FILL_COLOR, then a centred row of the rating icon at 0.7 of its size
// and `item.rating` as "{:.0fn}" in REGULAR.
Node rating_cell();

}  // namespace ui::lobby::warehouse::discount_info
