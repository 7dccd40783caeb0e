// The child factory that picks the offer row of an award record `item` by its `type`.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shop {

inline constexpr std::string_view INVISIBLE_KEY = "client_ext.ui.invisible";

// A child factory whose choice is the first route whose types hold `item.type`, else
// INVISIBLE_KEY.
struct OfferRoute {
  std::vector<std::string_view> types;
  std::string_view key;
};
Node offer_route_factory(const std::vector<OfferRoute>& routes);

// The bundle cells' choice: "Character" and "Weapon" the item row, "Currency" the currency row;
// every other kind (skins, cards, chests) the hidden prototype. Its props are not read.
Node offer_item_cell_factory(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shop
