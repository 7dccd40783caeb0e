// What a shop cell carries for the awards and pictures inside it that are cells of their own.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shop {

// A data context exposed to the prototypes beneath: `cell_bundle`, the bundle record in scope as
// `item` where it stands, so that cells repeated inside (whose own `item` is an award) can still
// read their bundle. Reads no props.
Node bundle_cell_context(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shop
