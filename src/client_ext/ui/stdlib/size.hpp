// The size rule of a control.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A "Size" component holding the caller's keys as given; the layout reads them per axis. A key
// without prefix sets both axes, an `h` or `v` prefix one axis alone.
//   rule keys   fill (share of the parent), fixed (points), content (factor of the natural
//               content size), children_sum, max_child, first_child, last_child (factor of the
//               children's sizes), with h/v forms; fixed_vec (both lengths as one 2D vector);
//               hcross, vcross (one axis as a factor of the control's other axis)
//   adjusters   append, min, max (points), with h/v forms; max_expression, min_expression (a
//               size expression text such as "parent()"), with h/v forms; padding_left,
//               padding_right, padding_top, padding_bottom (points kept free inside)
// Values are numbers, live bindings or state variable references (a 2D vector for fixed_vec, a
// text for the expressions). Positional plain records are fragments of further keys. An unknown
// key or a value of the wrong kind is refused with std::invalid_argument.
Node Size(const Record& keys = {}, const Site& site = Site::current());

}  // namespace ui
