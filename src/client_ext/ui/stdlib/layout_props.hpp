// The 2D vector that the pivot and scale builders read from a whole vector or from one value per
// axis.
#pragma once

#include <string_view>

#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::layout_props {

// `vector_key` when it holds, else the vector of (`x_value` or `value` or `fallback`, `y_value`
// or `value` or `fallback`). Literal axes give one Vec2 under `vector_key`; when either axis is
// live the resolved axes stay as `x_value` and `y_value`, for the runtime to combine once they are
// evaluated.
Record axis_vector(std::string_view builder, const Record& props, std::string_view vector_key,
                   double fallback, const Site& site);

}  // namespace ui::layout_props
