// A chart's hint on its x axis: a vertical line from the bottom edge of the drawing area up to
// the point `item` ({x, y, label, show_lines}) and the point's label under the bottom edge.
//
// Both hints are repeater cells of the chart's drawing area and read its range from scope:
// `chart_x_min`, `chart_x_max`, `chart_y_min`, `chart_y_max`, `chart_hint_line_color` and
// `chart_hint_line_width`. A point outside the range is placed outside the area, unclamped. An
// axis whose maximum equals its minimum has no place for any point: its fraction is absent, with
// a diagnostic, and the hint hides.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::warehouse::chart {

inline constexpr std::string_view X_HINT_KEY =
    "client_ext.ui.lobby.warehouse.chart.simple_chart_x_hint";

// The range values again under their own names, and `fx` and `fy`, the point's fractions of the
// axes, for the hint's parts.
Node HintContext();

// The box "x_hint": its left edge at fx of the area's width, standing on the area's bottom edge,
// `chart_hint_line_width` wide and fy of the area's height high. Inside, "line" fills it, moved
// left by half its width so that it is centred on the point, while `item.show_lines` is truthy;
// "label", `item.label` in SMALL white, centred on the box, its bottom edge 22 points below the
// area's.
Node simple_chart_x_hint();

}  // namespace ui::lobby::warehouse::chart
