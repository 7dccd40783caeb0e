// One shop label of a bundle's labels column.
#pragma once

#include "client_ext/ui/lobby/shop/labels.hpp"
#include "runtime/values/node.hpp"

namespace ui::lobby::shop {

// The shop label of the kind in scope as `label`, 66 by 24 points, always the ribbon with the
// slanted left edge: the column hands `right` on as a live binding, which counts as given when
// the label is built, whatever it holds.
Node labels_cell();

}  // namespace ui::lobby::shop
