// A bundle's cell in a category's grid, chosen by the category first.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view BUNDLE_GRID_CELL_KEY = "shop.ui.bundle_grid_cell";

// The grid slot (`cell`) whose child is the category's cell `category.view.cell_prototype`, else
// the bundle's own `item.view.prototype`, else the empty prototype.
Node bundle_grid_cell();

}  // namespace ui::shop
