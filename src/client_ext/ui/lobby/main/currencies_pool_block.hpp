// The currency pools of "currencies_pool_view" (in scope as `view`; the host puts it there), one
// row per element of `view.pools`, with an optional button that asks for a refill.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view POOL_REFILL_EVENT = "currencies.pool.refill";

// A full-width block as high as its row "pools_row" (padding and spacing 20, at least 60 high):
// the column "pools" of pool rows, taking the free width, vertically centred. When `is_button`
// is given (any value, false included) a standard bordered button "refill_button" fills the
// block behind the row and the row ends with the label "pool_update" (tag "refill"); both show
// only while `view.anyRefill` holds, and a tap sends "currencies.pool.refill". The pools show
// whatever `anyRefill` says.
Node currencies_pool_block(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::main
