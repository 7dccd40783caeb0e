#include "client_ext/ui/stdlib/layout_props.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "runtime/values/dump.hpp"

namespace ui::layout_props {

namespace {

const Value& absent() {
  static const Value none;
  return none;
}

std::string site_text(const Site& site) {
  return std::string(repo_relative(site.file_name())) + ":" + std::to_string(site.line());
}

}  // namespace

Chosen first_holding(std::initializer_list<Link> chain) {
  for (const Link& l : chain)
    if (holds(l.value)) return {l.key, l.value};
  return {{}, absent()};
}

Chosen first_present(std::initializer_list<Link> chain) {
  for (const Link& l : chain)
    if (present(l.value)) return {l.key, l.value};
  return {{}, absent()};
}

void fail(std::string_view builder, std::string_view message, const Site& site) {
  throw std::invalid_argument(std::string(builder) + ": " + std::string(message) +
                              " (declared at " + site_text(site) + ")");
}

void refuse(std::string_view builder, std::string_view prop, const Value& v,
            std::string_view expected, const Site& site) {
  const std::string got = v.is_absent() ? std::string("nothing")
                                        : std::string(kind_name(v.kind())) + " " + dump_scalar(v);
  fail(builder, "\"" + std::string(prop) + "\" must be " + std::string(expected) + ", got " + got,
       site);
}

const Value& number_or_live(std::string_view builder, std::string_view prop, const Value& v,
                            const Site& site) {
  if (v.is_absent() || v.is_live()) return v;
  if (v.is_number() && std::isfinite(v.number())) return v;
  refuse(builder, prop, v, "a finite number, a live binding or a state variable reference", site);
}

const Value& vector_or_live(std::string_view builder, std::string_view prop, const Value& v,
                            const Site& site) {
  if (v.is_absent() || v.is_live() || v.is_vec2()) return v;
  refuse(builder, prop, v, "a 2D vector, a live binding or a state variable reference", site);
}

const Value& enum_or_live(std::string_view builder, std::string_view prop, const Value& v,
                          const EnumType& type, const Site& site) {
  if (v.is_absent() || v.is_live()) return v;
  if (v.is_enum() && v.enum_value().type == &type) return v;
  refuse(builder, prop, v,
         "a " + std::string(type.name) + " value, a live binding or a state variable reference",
         site);
}

const Value& required_number(std::string_view builder, std::string_view prop, const Value& v,
                             const Site& site) {
  if (!holds(v))
    refuse(builder, prop, v, "given (a number, a live binding or a state variable reference)",
           site);
  return number_or_live(builder, prop, v, site);
}

Record axis_vector(std::string_view builder, const Record& props, std::string_view vector_key,
                   double fallback, const Site& site) {
  Record fields;
  const Value& whole = props[vector_key];
  if (holds(whole)) {
    fields.set(vector_key, vector_or_live(builder, vector_key, whole, site));
    return fields;
  }
  const Value fallback_value(fallback);
  auto axis = [&](std::string_view key) -> Value {
    const Chosen c =
        first_holding({{key, props[key]}, {"value", props["value"]}, {"", fallback_value}});
    return number_or_live(builder, c.key, c.value, site);
  };
  const Value x = axis("x_value");
  const Value y = axis("y_value");
  if (x.is_number() && y.is_number()) {
    fields.set(vector_key, Vec2{x.number(), y.number()});
  } else {
    fields.set("x_value", x);
    fields.set("y_value", y);
  }
  return fields;
}

}  // namespace ui::layout_props
