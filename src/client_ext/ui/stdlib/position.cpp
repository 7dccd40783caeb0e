#include "client_ext/ui/stdlib/position.hpp"

#include <string_view>

#include "client_ext/ui/stdlib/layout_props.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace lp = layout_props;

namespace {

constexpr std::string_view kBuilder = "Position";

// The value of one axis and the anchor that its source implies, if any.
struct AxisValue {
  lp::Chosen chosen;
  Value implied_anchor;
};

AxisValue axis_value(const Record& props, std::string_view own, bool vertical) {
  const lp::Chosen c = lp::first_holding({{own, props[own]}, {"value", props["value"]}});
  if (holds(c.value)) return {c, Value()};
  if (vertical) {
    if (holds(props["vcenter"])) return {{"vcenter", props["vcenter"]}, PositionAnchor.CENTER};
    if (holds(props["vleading"])) return {{"vleading", props["vleading"]}, PositionAnchor.LEADING};
  }
  if (holds(props["center"])) return {{"center", props["center"]}, PositionAnchor.CENTER};
  return {c, Value()};
}

}  // namespace

Node Position(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record fields;
  const Value& position = props["position"];
  const bool whole = holds(position);
  fields.set("position",
             lp::vector_or_live(kBuilder, "position", whole ? position : Value(), site));

  auto axis = [&](std::string_view value_key, std::string_view anchor_key,
                  std::string_view parent_key, bool vertical) {
    Value implied;
    if (!whole) {
      const AxisValue a = axis_value(props, value_key, vertical);
      fields.set(value_key, lp::number_or_live(kBuilder, a.chosen.key, a.chosen.value, site));
      implied = a.implied_anchor;
    }
    const lp::Chosen anchor =
        lp::first_holding({{anchor_key, props[anchor_key]}, {"anchors", props["anchors"]}});
    fields.set(anchor_key,
               lp::enum_or_live(kBuilder, anchor.key, holds(anchor.value) ? anchor.value : implied,
                                PositionAnchor.type, site));
    const lp::Chosen share =
        lp::first_holding({{parent_key, props[parent_key]}, {"parent", props["parent"]}});
    fields.set(parent_key, lp::number_or_live(kBuilder, share.key, share.value, site));
  };
  axis("x_value", "x_anchor", "hparent", false);
  axis("y_value", "y_anchor", "vparent", true);

  const Value& units = props["units"];
  fields.set("units", lp::enum_or_live(kBuilder, "units", holds(units) ? units : Value(),
                                       PositionUnits.type, site));
  return kind_root("Position")(fields);
}

}  // namespace ui
