/*
 * Resolves position props into one set of fields per axis. `Position` runs the same lambda for x
 * and y; inside it `axis_value` picks the value and reports the anchor its source implies, which
 * counts when no explicit anchor holds. The check comes after the choice and names the prop that
 * won.
 */
#include "client_ext/ui/stdlib/position.hpp"

#include <string_view>

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

namespace {

// The value of one axis and the anchor that its source implies, if any.
struct AxisValue {
  Chosen chosen;
  Value implied_anchor;
};

// The first holding source wins: own key, `value`, the vertical shorthands, `center`. With
// `center` 10 and `vleading` 12, x gets 10 with CENTER and y gets 12 with LEADING. When nothing
// holds, `c` carries an absent value, which `when_present` lets pass.
AxisValue axis_value(const Record& props, std::string_view own, bool vertical) {
  const Chosen c = first_holding(props, {own, "value"});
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
  const Checker check("Position", props, site);
  Record fields;
  const Value& position = props["position"];
  const bool whole = holds(position);
  if (whole) fields.set("position", check.required("position", position, vector().or_live()));

  auto axis = [&](std::string_view value_key, std::string_view anchor_key,
                  std::string_view parent_key, bool vertical) {
    // Stays absent when the whole vector is given, so shorthands then imply no anchor.
    Value implied;
    if (!whole) {
      const AxisValue a = axis_value(props, value_key, vertical);
      fields.set(value_key, check.when_present(a.chosen.key, a.chosen.value, number().or_live()));
      implied = a.implied_anchor;
    }
    const Chosen anchor = first_holding(props, {anchor_key, "anchors"});
    fields.set(anchor_key,
               check.when_present(anchor.key, holds(anchor.value) ? anchor.value : implied,
                                  member(PositionAnchor.type).or_live()));
    const Chosen share = first_holding(props, {parent_key, "parent"});
    fields.set(parent_key, check.when_present(share.key, share.value, number().or_live()));
  };
  axis("x_value", "x_anchor", "hparent", false);
  axis("y_value", "y_anchor", "vparent", true);

  const Value& units = props["units"];
  if (holds(units))
    fields.set("units", check.required("units", units, member(PositionUnits.type).or_live()));
  return kind_root("Position")(fields);
}

}  // namespace ui
