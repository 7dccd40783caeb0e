// Anchor and safe-area rules: where a control's edges and centre sit relative to its parent's,
// and on which sides the device's safe-area inset is kept clear.
#pragma once

#include "runtime/values/enums/layout.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// An "Anchor" component holding a field for each side that is switched on, with its distance in
// points (a number or a live value; negative allowed). `left`, `right`, `top` and `bottom` take
// their own prop when it holds, else `fill`; `hcenter` and `vcenter` their own prop, else
// `center`. A side with neither has no field and stays off; an empty record switches nothing on.
// A side's switch (`left_enabled` ... `vcenter_enabled`, a flag or a live value, handed on when
// present) turns it off while it is not truthy, whatever its distance: sides chosen by state.
Node Anchor(const Record& props = {}, const Site& site = Site::current());

// A "SafeAreaAnchor" component holding a field `left`, `right`, `top` or `bottom` for each side
// that gets an operation: the first present of `all`, then `horizontal` (left, right) or
// `vertical` (top, bottom), then the side's own prop. An operation is a SafeAreaOperation or a
// live value; a literal flag reads as SUM (true) or DISABLED (false). A side without one keeps
// the rule's default.
Node SafeAreaAnchor(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
