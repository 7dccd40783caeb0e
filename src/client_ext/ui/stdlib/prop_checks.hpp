// Load-time checks of literal props: a prop that can only be wrong when written as a literal
// (a tile mode given as a number, a negative segment count) stops the module's load with a
// message naming the builder, the prop and the value. Live bindings and state variable
// references are decided at run time and pass; so do absent and false, which select a default.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/values/dump.hpp"
#include "runtime/values/enum_type.hpp"
#include "runtime/values/value.hpp"

namespace ui::prop_checks {

[[noreturn]] inline void fail(std::string_view builder, std::string_view prop,
                              std::string_view expected, const Value& got) {
  throw std::invalid_argument(std::string(builder) + ": `" + std::string(prop) + "` must be " +
                              std::string(expected) + ", got " + dump_scalar(got));
}

// Nothing to check before run time.
inline bool deferred(const Value& v) {
  return !holds(v) || v.is_live();
}

inline void check_enum(std::string_view builder, std::string_view prop, const Value& v,
                       const EnumType& type) {
  if (deferred(v)) return;
  if (!v.is_enum() || v.enum_value().type != &type)
    fail(builder, prop, "a member of " + std::string(type.name), v);
}

inline void check_number(std::string_view builder, std::string_view prop, const Value& v) {
  if (deferred(v)) return;
  if (!v.is_number() || !std::isfinite(v.number())) fail(builder, prop, "a finite number", v);
}

// A whole number no smaller than `min`.
inline void check_count(std::string_view builder, std::string_view prop, const Value& v,
                        double min) {
  if (deferred(v)) return;
  if (!v.is_number() || !std::isfinite(v.number()) || v.number() != std::floor(v.number()) ||
      v.number() < min)
    fail(builder, prop, "a whole number of at least " + dump_scalar(Value(min)), v);
}

// A colour, or a live value yielding one.
inline void check_color(std::string_view builder, std::string_view prop, const Value& v) {
  if (deferred(v)) return;
  if (!v.is_color()) fail(builder, prop, "a colour", v);
}

inline void check_vec2(std::string_view builder, std::string_view prop, const Value& v) {
  if (deferred(v)) return;
  if (!v.is_vec2()) fail(builder, prop, "a 2D vector", v);
}

}  // namespace ui::prop_checks
