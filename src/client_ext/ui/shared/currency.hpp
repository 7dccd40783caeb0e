// An amount of a currency: its icon followed by the amount, in one row. A price record's fields
// bind straight into it, so a change of kind swaps the icon without rebuilding:
//
//   currency({{"currency", bind("item.price.currency")},
//             {"amount", bind(R"(format("{:.0fn}", item.price.amount))")}})({
//       Anchor({{"vcenter", 0}}),
//   })
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A row "currency", as wide as its children and as high as the taller, `spacing` (5) points
// apart: "icon_holder" tinted `icon_color` (COLOR.WHITE) holding "icon", the picture of
// `currency` ("silver") in `icon_variant` ("small") at `icon_scale` (1) of its natural size,
// multiplied by the holder's tint; then "text", the `amount` in `font` (H3) tinted `font_color`,
// shown while `has_amount` when that is given (false included). Without `amount` the row holds
// the icon alone. Buttons pass their state variables "text_color" and "icon_color" as
// `font_color` and `icon_color`, so that the price dims with the button.
Node currency(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
