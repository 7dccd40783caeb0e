// A currency award: its icon at natural size over its amount, as high as both and centred in
// the host; the icon takes the host's tint whole (hue and alpha), and the amount shows while
// `currency_amount_visible` is truthy.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"

namespace ui::lobby::awards::thumbnail {

// The amount of a currency record: `from` "{:.0fn}" when it equals `to`, else "from - to".
Value currency_amount();

Node currency_thumbnail();

}  // namespace ui::lobby::awards::thumbnail
