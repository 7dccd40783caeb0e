// The lobby header bar: the title slot at the left, then the currencies, the shop button and
// the home or settings slot. The flow fills its three mountpoints.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::header {

// A row "top_panel" (tag "top_panel"), full width and D.HEADER_HEIGHT high. With `disabled`
// true, grey covers that swallow taps lie over the title slot and over the right-hand group.
Node header(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::header
