// The position rule: places a control at a point inside its parent.
#pragma once

#include "runtime/values/enums/layout.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A "Position" component, resolved per axis so that the layout reads one model:
//   position           the caller's `position` (2D vector or live value) when it holds; it then
//                      stands for both axes' values
//   x_value, y_value   otherwise the axis's own prop, else `value`, else a shorthand: `vcenter`
//                      (y: the centre that many points from the parent's centre), `vleading`
//                      (y: the top edge that many points below the parent's top), `center`
//                      (both axes: the centre that far from the parent's centre)
//   x_anchor, y_anchor the axis's own anchor, else `anchors`, else the anchor that the shorthand
//                      supplying the value implies (CENTER, LEADING)
//   hparent, vparent   the axis's own share of the parent's size, else `parent`
//   units              as given (PositionUnits)
// A field that nothing supplies is left out and takes the runtime's default (points, leading
// edge, no share of the parent, 0), so no props give a position rule at its defaults.
Node Position(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
