// The state a shop cell's texts follow.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shop {

// A state holder "bundle_cell_state" in the one state "normal", whose `cell_font` is the font of
// a cell's amounts (H3_BOLD). Reads no props.
Node bundle_cell_state(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shop
