// A chart's hint on its y axis: a horizontal line from the left edge of the drawing area to the
// point `item` and the point's label left of the left edge. Reads the chart's range as the x hint
// does (simple_chart_x_hint.hpp), and hides likewise on an empty range.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse::chart {

inline constexpr std::string_view Y_HINT_KEY =
    "client_ext.ui.lobby.warehouse.chart.simple_chart_y_hint";

// The box "y_hint": its top edge (1 - fy) of the area's height below the area's top, starting at
// the area's left edge, fx of its width wide and `chart_hint_line_width` high. Inside, "line"
// fills it unshifted (so it lies below the point's height by the line's width) while
// `item.show_lines` is truthy; "label", `item.label` in SMALL white, its right edge 5 points left
// of the area's left edge and its middle on the box's top edge.
Node simple_chart_y_hint();

}  // namespace ui::lobby::warehouse::chart
