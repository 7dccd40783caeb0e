// One shop category on the bundles page: its scroll anchor, its title and its bundles.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view BUNDLE_CATEGORY_CELL_KEY = "shop.ui.bundle_category_cell";
// The layer of the bundles page that the category titles are drawn in.
inline constexpr std::string_view TITLES_LAYER = "shop_items_titles_layer";

// For the category record `item`: a column "bundle_category_KEY" (its tag), 10 points apart, as
// wide as its widest row, starting with the scroll anchor of the category's `key`; the translation
// of `view.title` in H2_BOLD (tag "bundle_title_KEY", drawn in TITLES_LAYER, clipped with the
// list); and a row 10 points apart of BUNDLE_GRID_CELL_KEY over the category's bundle records
// `bundles`, with the category in scope as `category`.
Node bundle_category_cell();

}  // namespace ui::shop
