// The column of a bundle's shop labels, with the golden top badge above them.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::shop {

inline constexpr std::string_view LABELS_CELL_KEY = "client_ext.ui.lobby.shop.labels_cell";

// A column 2 points apart, as wide as its widest child and as high as its children: the top
// badge, anchored right and shown while `top`; then a column 2 points apart, anchored right,
// that puts `labels` (a list of label kinds) and `right` (the side of the ribbons) in scope for
// its cells and repeats LABELS_CELL_KEY over `labels`, each kind in scope as `label`.
Node labels(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::shop
