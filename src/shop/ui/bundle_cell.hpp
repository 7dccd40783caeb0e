// The common frame of a shop bundle cell, around the cell's own picture and texts.
//
//   bundle_cell({{"content", list(texture_rect({{"sprite", bind("item.view.picture")}})({...}))}})
//
// The bundle record is `item`; the cell exposes its whole scope, so that the content and the
// cells inside it read `item` too.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shop {

inline constexpr std::string_view PURCHASE_BUNDLE_EVENT = "purchase_bundle";
// The layer inside a buy button that a discount badge is drawn in, over the button.
inline constexpr std::string_view BONUS_BADGE_LAYER = "bonus_badge";

// A control "bundle_cell" filling its parent, tagged by `item.name`, back to front: the scope
// exposure, the bundle cell context and state holder and a scene-blur background; `content` (a
// component, a control or a list of them); the labels column at the top-right corner (`top` while
// `item.view.top`, `labels` of `item.labels`); and, 10 points in from every edge, the gold amount
// `item.name` at the top left (while set) and at the bottom right a 240-point column: the discount
// badge (while `item.view.discount` is set and `item.bonus` is not, drawn in the buy button's
// BONUS_BADGE_LAYER) or the bonus bar "bonus_block" (while `item.bonus`), over the 240 x 40 buy
// button. The button sends PURCHASE_BUNDLE_EVENT with {bundleId: `item.id`} to the owner state
// and plays BUY; it shows the price, or "common_free" for a price of 0, and the base price crossed
// out while the base price or currency differs from the price's.
Node bundle_cell(const Record& props = {}, const Site& site = Site::current());

// The discount badge: `text_bonus_badge` of the translation of `discount` (a binding text) in
// REGULAR_BOLD, 6 points in from the right of its row and reaching 12 points below it, shown while
// `visible` holds and drawn in BONUS_BADGE_LAYER, clipped where it is declared.
Node discount_badge(std::string_view discount, std::string_view visible);

// The full-width, 40-point buy button of `item.price` in `item.currency`, the base price
// `item.basePrice` in `item.baseCurrency` crossed out, sending PURCHASE_BUNDLE_EVENT (to the owner
// state, with BUY) and holding BONUS_BADGE_LAYER; `props` add the event data, when the amount, the
// free text and the crossed price show, and `enabled`.
Node bundle_buy_button(const Record& props);

}  // namespace ui::shop
