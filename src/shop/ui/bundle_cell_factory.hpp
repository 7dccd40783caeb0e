// The child factories that choose a bundle's cell by data.
#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view BUNDLE_CELL_FACTORY_KEY = "shop.ui.bundle_cell_factory";
inline constexpr std::string_view EMPTY_CELL_KEY = "client_ext.ui.empty";

// A child factory of the first of `references` (binding paths to prototype references) that is
// set, else EMPTY_CELL_KEY. Only registered keys make a child: an unknown one makes none and says
// so.
Node first_set_prototype(std::initializer_list<std::string_view> references);

// A control as large as its largest child, exposing its scope, whose child is the bundle's own
// cell `item.view.prototype`, else the empty prototype.
Node bundle_cell_factory();

}  // namespace ui::shop
