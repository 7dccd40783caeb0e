/*
 * Builds layout components from the caller's props and wraps some of them in controls. Each public
 * builder opens a TraceScope on the caller's site before other work, then either passes the record
 * on or picks, checks and defaults single fields into a new one for `kind_root`. The box builders
 * and `spring` reuse the component builders, so a change to a component's props reaches its
 * control as well. A failed check throws, so no node comes back from it.
 */
#include "client_ext/ui/stdlib/layouts.hpp"

#include <string>
#include <string_view>

#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "runtime/values/value.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

namespace {

// The caller's record without `axis`, so that a row's fragment cannot turn it into a column.
Record without_axis(const Record& props) {
  // Named and positional entries are copied in two passes, so positional children survive the
  // filter in their order.
  Record r;
  for (const auto& [key, value] : props.named())
    if (key != "axis") r.set(key, value);
  for (const Value& v : props.positional()) r.append(v);
  return r;
}

// The axis is a named field of the outer record and the caller's props go in as one positional
// entry; empty props add no entry.
Node axis_layout(EnumValue axis, const Record& props) {
  Record fields{{"axis", axis}};
  if (!props.empty()) fields.append(without_axis(props));
  return kind_root("LinearLayout")(fields);
}

// Unchecked, and a false goes through unchanged, unlike in `pass_number`.
void pass_present(Record& fields, const Record& props, std::string_view key) {
  fields.set(key, props[key]);
}

// Handed on only when it holds: a false count or span leaves the runtime's default.
void pass_number(const Checker& check, Record& fields, const Record& props, std::string_view key) {
  if (holds(props[key])) fields.set(key, check.required(key, props[key], number().or_live()));
}

Node spacer(std::string_view builder, std::string_view size_key, const Record& props,
            const Site& site) {
  // `required` returns the reference it was given, so `length` does not point into the temporary
  // Checker, which is gone after this statement.
  const Value& length =
      Checker(builder, site).required("length", props["length"], number().or_live());
  return control()({Size({{size_key, length}})});
}

}  // namespace

Node IgnoreLayout(const Record& props, const Site& site) {
  TraceScope frame(site);
  return kind_root("IgnoreLayout")(props);
}

Node LinearLayout(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Called for its throw alone: the result is dropped and the whole record goes on below.
  Checker("LinearLayout", props, site).required("axis", member(Axis.type).or_live());
  return kind_root("LinearLayout")(props);
}

Node HLinearLayout(const Record& props, const Site& site) {
  TraceScope frame(site);
  return axis_layout(Vec2::X, props);
}

Node VLinearLayout(const Record& props, const Site& site) {
  TraceScope frame(site);
  return axis_layout(Vec2::Y, props);
}

Node LinearLayoutBegin(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& enabled = props["enabled"];
  // Tests `present`, not `holds`: an explicit false has to stay false instead of turning into the
  // default true.
  return kind_root("LinearLayoutBegin")({{"enabled", present(enabled) ? enabled : Value(true)}});
}

Node LinearLayoutHint(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("LinearLayoutHint", props, site);
  const Value& grow = props["grow"];
  // `when_holds` lets a value that does not hold through unchecked, so `or_default` has to come
  // after it to supply 1.0.
  Record fields{{"grow", or_default(check.when_holds("grow", grow, number().or_live()), 1.0)}};
  pass_number(check, fields, props, "shrink");
  return kind_root("LinearLayoutHint")(fields);
}

Node FlowLayout(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record fields;
  for (std::string_view plain :
       {"static_spacing", "static_padding", "dynamic_spacing", "dynamic_padding"}) {
    for (char prefix : {'h', 'v'}) {
      // `static_spacing` 4 with `vstatic_spacing` 8 gives `hstatic_spacing` 4 and
      // `vstatic_spacing` 8. The values are not checked here. The string copy is needed because a
      // char cannot be added to a string_view.
      const std::string key = prefix + std::string(plain);
      fields.set(key, holds(props[key]) ? props[key] : props[plain]);
    }
  }
  for (std::string_view key : {"hdynamic_padding_in_line", "inverse_direction",
                               "leading_safe_area_padding", "trailing_safe_area_padding"})
    pass_present(fields, props, key);
  return kind_root("FlowLayout")(fields);
}

Node FlowLayoutHint(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record fields;
  pass_present(fields, props, "break_before");
  pass_present(fields, props, "break_after");
  return kind_root("FlowLayoutHint")(fields);
}

Node GridLayout(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("GridLayout", props, site);
  const Value& axis = props["axis"];
  Record fields{
      {"axis", or_default(check.when_holds("axis", axis, member(Axis.type).or_live()), Vec2::X)}};
  for (std::string_view key : {"column_count", "column_spacing", "row_spacing"})
    pass_number(check, fields, props, key);
  return kind_root("GridLayout")(fields);
}

Node GridLayoutHint(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("GridLayoutHint", props, site);
  Record fields;
  pass_number(check, fields, props, "row_span");
  pass_number(check, fields, props, "col_span");
  return kind_root("GridLayoutHint")(fields);
}

Node AnimateLayout(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("AnimateLayout", props, site);
  Record fields;
  pass_number(check, fields, props, "duration");
  const Value& easing = props["interpolation_func"];
  // An easing that does not hold adds no field, just as with `duration` above.
  if (holds(easing))
    fields.set("interpolation_func",
               check.required("interpolation_func", easing, member(Easing.type).or_live()));
  return kind_root("AnimateLayout")(fields);
}

Node hbox(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The inner builder gets no site and so evaluates its default `Site::current()` here, after the
  // frame was opened; `vbox`, `flowbox`, `gridbox` and `spring` do the same.
  return control()({HLinearLayout(props)});
}

Node vbox(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({VLinearLayout(props)});
}

Node flowbox(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({FlowLayout(props)});
}

Node gridbox(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({GridLayout(props)});
}

Node spring(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({LinearLayoutHint(props)});
}

Node hspacer(const Record& props, const Site& site) {
  TraceScope frame(site);
  // `spacer` opens no frame and has no default site, so the caller's site is passed on for its
  // error message.
  return spacer("hspacer", "hfixed", props, site);
}

Node vspacer(const Record& props, const Site& site) {
  TraceScope frame(site);
  return spacer("vspacer", "vfixed", props, site);
}

}  // namespace ui
