/*
 * Resolves a pair of axis props into fields for a builder: a whole vector wins outright, otherwise
 * each axis walks its own fallback chain and is checked alone.
 */
#include "client_ext/ui/stdlib/layout_props.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::layout_props {

using namespace prop_checks;

Record axis_vector(std::string_view builder, const Record& props, std::string_view vector_key,
                   double fallback, const Site& site) {
  const Checker check(builder, site);
  Record fields;
  const Value& whole = props[vector_key];
  if (holds(whole)) {
    fields.set(vector_key, check.required(vector_key, whole, vector().or_live()));
    return fields;
  }
  const Value fallback_value(fallback);
  // The check names the key that supplied the value, so a bad `value` is reported as `value`, not
  // as `x_value`.
  auto axis = [&](std::string_view key) -> Value {
    const Chosen c =
        first_holding({{key, props[key]}, {"value", props["value"]}, {"", fallback_value}});
    return check.required(c.key, c.value, number().or_live());
  };
  const Value x = axis("x_value");
  const Value y = axis("y_value");
  // With `x_value` 0.25 and `value` 0.5 this gives Vec2{0.25, 0.5}; one live axis keeps both
  // apart.
  if (x.is_number() && y.is_number()) {
    fields.set(vector_key, Vec2{x.number(), y.number()});
  } else {
    fields.set("x_value", x);
    fields.set("y_value", y);
  }
  return fields;
}

}  // namespace ui::layout_props
