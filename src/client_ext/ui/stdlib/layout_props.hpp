// Shared reading of the props of the placement and layout builders: the fallback chains they
// resolve and the checks that refuse a value that could never mean what the prop declares.
//
// A refused value is a fault in the declaring module, found while it loads: std::invalid_argument
// naming the builder, the prop, the value and the declaration site.
#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/values/enum_type.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui::layout_props {

// One link of a fallback chain: the prop's name (for messages) and its value.
struct Link {
  std::string_view key;
  const Value& value;
};

// The link that a chain resolves to; an empty key and an absent value when none qualifies.
struct Chosen {
  std::string_view key;
  const Value& value;
};

// The first link whose value holds (neither absent nor false).
Chosen first_holding(std::initializer_list<Link> chain);
// The first link whose value is present (false counts).
Chosen first_present(std::initializer_list<Link> chain);

// Any other load fault of a builder: "<builder>: <message> (declared at <file>:<line>)".
[[noreturn]] void fail(std::string_view builder, std::string_view message, const Site& site);

[[noreturn]] void refuse(std::string_view builder, std::string_view prop, const Value& v,
                         std::string_view expected, const Site& site);

// Each check passes an absent value and returns the value it was given.
const Value& number_or_live(std::string_view builder, std::string_view prop, const Value& v,
                            const Site& site);
const Value& vector_or_live(std::string_view builder, std::string_view prop, const Value& v,
                            const Site& site);
const Value& enum_or_live(std::string_view builder, std::string_view prop, const Value& v,
                          const EnumType& type, const Site& site);

// A present value, checked as a number or live value; absent refused as missing.
const Value& required_number(std::string_view builder, std::string_view prop, const Value& v,
                             const Site& site);

// The 2D vector of a pivot or scale: `vector_key` when it holds, else the vector of
// (`x_value` or `value` or `fallback`, `y_value` or `value` or `fallback`). Literal axes give one
// Vec2 under `vector_key`; when either axis is live the resolved axes stay as `x_value` and
// `y_value`, for the runtime to combine once they are evaluated.
Record axis_vector(std::string_view builder, const Record& props, std::string_view vector_key,
                   double fallback, const Site& site);

}  // namespace ui::layout_props
