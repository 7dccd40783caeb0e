// The shop cell of the piggy bank: a bundle with a fill level, shown in the common bundle cell
// frame with its picture, title, subtitle, the awards it holds and its fill as a percentage and
// a bar. A tap on the cell asks for the piggy bank's rules.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view PIGGY_BANK_BUNDLE_CELL_KEY = "shop.ui.piggy_bank_bundle_cell";
inline constexpr std::string_view PIGGY_BANK_RULES_EVENT = "piggy_bank.show_rules";
inline constexpr std::string_view BANNER_CLICK_EVENT = "analytics.banner_click";

// `bundle_cell` over the bundle `item` whose content is: the scroll anchor `item.id`; button
// behaviour on the whole cell, a tap sending PIGGY_BANK_RULES_EVENT and then BANNER_CLICK_EVENT
// with {banner, bundleID, shape, size, labels}, without a sound; a clip; the state holder
// "in_progress" (`customView.progress` below 1) or "complete"; the state's picture
// "background"; the info icon; the column of title, subtitle and the award box "awards"
// repeating "shop.ui.offer_cell_auto" over `customView.awards.total`; and the progress block:
// "shop_piggy_bank_bundle_progress" and the percentage "percentage" ("{:.0f}%" of the fill
// times 100) over the progress plate "progress_plate" with its bar.
Node piggy_bank_bundle_cell();

}  // namespace ui::shop
