/*
 * Builds scroll areas, the controls that feed them input, and the indicators, anchors and magnets
 * around them. The area builders and the ready-made controls both go through scroll_area, which
 * folds the option props into one flag set per axis and fills in the fling physics; scroll_control
 * then wraps that area with the input components. The Checker is made in the public builder and
 * passed down, so a refusal names the builder that was called. The indicator side shares state
 * variables: ScrollbarSwitch declares them in its state entries and reads them back in its
 * visibility and tint.
 */
#include "client_ext/ui/stdlib/scroll.hpp"

#include <string>

#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/color.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/stdlib/states.hpp"
#include "client_ext/ui/stdlib/visibility.hpp"
#include "runtime/values/enums/layout.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

namespace {

// One row per option. `prop` is the plain name, from which the `h` and `v` names are built
// ("henabled", "venabled"), and `flag` is what the option adds to an axis's set.
struct AxisOption {
  const char* prop;
  EnumValue flag;
  bool scroll_axis_default;  // switched on along VScroll's / HScroll's own axis unless given
};

constexpr AxisOption kAxisOptions[] = {
    {"enabled", ScrollAxisOptions.ENABLED, true},
    {"scroll_when_fit", ScrollAxisOptions.SCROLL_WHEN_FIT, false},
    {"overscroll", ScrollAxisOptions.OVERSCROLL, true},
    {"inertia", ScrollAxisOptions.INERTIA, true},
    {"flywheel", ScrollAxisOptions.FLYWHEEL, false},
    {"spring", ScrollAxisOptions.SPRING, true},
    {"pin", ScrollAxisOptions.PIN, false},
    {"override_input", ScrollAxisOptions.OVERRIDE_INPUT, false},
    {"cycle_shift", ScrollAxisOptions.CYCLE_SHIFT, false},
};

// The axis that takes the defaults marked in the table; with None both axes hold just what the
// caller switches on.
enum class DefaultAxis { None, X, Y };

// The option flags each axis gets from the plain prop, the axis prop and the axis default.
std::pair<EnumValue, EnumValue> fold_axis_options(const Record& props, DefaultAxis axis) {
  // Both sets start empty and only gain flags. For VScroll with `overscroll` false, the plain prop
  // is present, so unset_y is false and Y gets no OVERSCROLL, while ENABLED, INERTIA and SPRING
  // still come from the defaults. A `henabled` prop there affects X alone and leaves the Y default
  // in force.
  EnumValue x = ScrollAxisOptions.NONE;
  EnumValue y = ScrollAxisOptions.NONE;
  for (const AxisOption& o : kAxisOptions) {
    const std::string name(o.prop);
    const Value& plain = props[name];
    const Value& hprop = props["h" + name];
    const Value& vprop = props["v" + name];
    // A given false counts as given: only absence lets the default in.
    const bool unset_x = !present(plain) && !present(hprop);
    const bool unset_y = !present(plain) && !present(vprop);
    const bool x_default = o.scroll_axis_default && axis == DefaultAxis::X && unset_x;
    const bool y_default = o.scroll_axis_default && axis == DefaultAxis::Y && unset_y;
    // The props are joined by "or", so a false in one form does not cancel a true in the other:
    // `overscroll` false with `voverscroll` true still sets the flag on Y.
    if (holds(plain) || holds(hprop) || x_default) x = x | o.flag;
    if (holds(plain) || holds(vprop) || y_default) y = y | o.flag;
  }
  return {x, y};
}

// A numeric prop of the area and the value used when it is absent or false. One table drives both
// the check and the default, so the two cannot drift apart.
struct Physics {
  const char* prop;
  double fallback;
};

constexpr Physics kPhysics[] = {
    {"scroll_duration_ms", 250}, {"max_velocity", 4096},    {"velocity_threshold", 64},
    {"fling_friction", 0.015},   {"fling_inflexion", 0.35}, {"gravity", 20000},
};

// Expects `check` to have been made over the same `props`, since its faults should describe the
// record read here. The positions and the target anchor are handed on without a check; the physics
// and the alignment are checked first and then defaulted.
Node scroll_area(const Checker& check, const Record& props, DefaultAxis axis) {
  const auto [x, y] = fold_axis_options(props, axis);
  Record fields{{"x_options", x}, {"y_options", y}};
  fields.set("x_position", props["x_position"]);
  fields.set("y_position", props["y_position"]);
  fields.set("target_anchor", props["target_anchor"]);
  for (const Physics& p : kPhysics) {
    const Value& v = props[p.prop];
    // The check comes before or_default so that it sees the caller's own value. A given 0 holds
    // and is kept; `max_velocity` false passes and becomes 4096.
    check.when_holds(p.prop, v, number().or_live());
    fields.set(p.prop, or_default(v, p.fallback));
  }
  const Value& align = props["fit_content_align"];
  check.when_holds("fit_content_align", align, member(Alignment.type).or_live());
  fields.set("fit_content_align", or_default(align, Alignment.LEFT | Alignment.TOP));
  return kind_root("Scroll")(fields);
}

// The input components of a scroll control; `directions` absent leaves the interception to its
// own default.
Node scroll_control(const Checker& check, const Record& props, const Value& directions, Node area) {
  // There is no default here, unlike the physics props. The area is an argument and so already
  // built, which means that its faults are reported before one in `drag_threshold`.
  const Value& threshold = props["drag_threshold"];
  check.when_holds("drag_threshold", threshold, number().or_live());
  Record drag;
  drag.set("directions", directions);
  drag.set("threshold", threshold);
  return control()({
      kind_root("PointerInput")(),
      kind_root("PointerTracking")({{"drag_only", true}}),
      kind_root("WheelInput")(),
      kind_root("DragInterception")(drag),
      std::move(area),
  });
}

// The record is wrapped in Value to stay one nested entry beside the two fixed fields, instead of
// being spelled out field by field.
Node scroll_indicator(EnumValue axis, const Record& props) {
  return control()({
      kind_root("ScrollIndicator")({{"axis", axis}, {"shrink_on_overscroll", true}, Value(props)}),
  });
}

}  // namespace

Node Scroll(const Record& props, const Site& site) {
  TraceScope frame(site);
  return scroll_area(Checker("Scroll", props, site), props, DefaultAxis::None);
}

// Y takes the table's defaults; X stays at NONE unless a plain or `h` prop switches something on.
Node VScroll(const Record& props, const Site& site) {
  TraceScope frame(site);
  return scroll_area(Checker("VScroll", props, site), props, DefaultAxis::Y);
}

Node HScroll(const Record& props, const Site& site) {
  TraceScope frame(site);
  return scroll_area(Checker("HScroll", props, site), props, DefaultAxis::X);
}

Node ScrollAnchor(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record fields;
  fields.set("id", props["id"]);
  return kind_root("ScrollAnchor")(fields);
}

Node ScrollDynamicContentTarget(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& frames = props["frames_to_wait"];
  // Absent or false gives 10 frames below, while a given 0 passes whole(0) and is kept as no wait.
  Checker("ScrollDynamicContentTarget", props, site)
      .when_holds("frames_to_wait", frames, whole(0).or_live());
  Record fields;
  fields.set("target_anchor", props["target_anchor"]);
  fields.set("frames_to_wait", or_default(frames, 10));
  return kind_root("ScrollDynamicContentTarget")(fields);
}

List ScrollbarSwitch(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Both entries set the same two variables, so one change of state switches visibility and colour
  // together. The colours and the transition animations come straight from the props.
  const Node holder = StateHolder({
      {"state", "hidden"},
      StateList({
          {"hidden",
           StateEntry({{"scrollbar_visible", false}, {"scrollbar_color", props["hidden_color"]}})},
          {"visible",
           StateEntry({{"scrollbar_visible", true}, {"scrollbar_color", props["visible_color"]}})},
          StateTransition(
              {{"from", "hidden"}, {"to", "visible"}, {"animation", props["appear_animation"]}}),
          StateTransition(
              {{"from", "visible"}, {"to", "hidden"}, {"animation", props["disappear_animation"]}}),
      }),
  });
  Record auto_hide;
  auto_hide.set("hide_when_fit", props["hide_when_fit"]);
  auto_hide.set("hide_on_idle", props["hide_on_idle"]);
  // The default names match the two entries declared in the holder above; a renamed entry there
  // needs the same change here.
  auto_hide.set("hidden_state", or_default(props["hidden_state"], "hidden"));
  auto_hide.set("visible_state", or_default(props["visible_state"], "visible"));
  return List{
      holder,
      kind_root("ScrollbarAutoHide")(auto_hide),
      Visibility({{"visible", state_var("scrollbar_visible")}}),
      Colorize({{"color", state_var("scrollbar_color")}}),
  };
}

// Calls scroll_area instead of Scroll so that a refusal names `scroll` and the caller's site. The
// empty Value is the absent `directions`.
Node scroll(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("scroll", props, site);
  return scroll_control(check, props, Value(), scroll_area(check, props, DefaultAxis::None));
}

Node vscroll(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("vscroll", props, site);
  // The intercepted drag directions and the default axis must agree: up and down go with Y here,
  // left and right with X in hscroll.
  return scroll_control(check, props, DragDirection.UP | DragDirection.DOWN,
                        scroll_area(check, props, DefaultAxis::Y));
}

Node hscroll(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("hscroll", props, site);
  return scroll_control(check, props, DragDirection.LEFT | DragDirection.RIGHT,
                        scroll_area(check, props, DefaultAxis::X));
}

Node scroll_content(const Record&, const Site& site) {
  TraceScope frame(site);
  return control()({{"name", "scroll_content"}});
}

Node hscrollbar(const Record& props, const Site& site) {
  TraceScope frame(site);
  return scroll_indicator(Axis.X, props);
}

Node vscrollbar(const Record& props, const Site& site) {
  TraceScope frame(site);
  return scroll_indicator(Axis.Y, props);
}

Node scroll_anchor(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({ScrollAnchor({{"id", props["id"]}})});
}

Node scroll_magnet(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record fields;
  fields.set("id", props["id"]);
  fields.set("tags", props["tags"]);
  fields.set("current_anchor", props["current_anchor"]);
  return control()({kind_root("ScrollMagnet")(fields)});
}

// Reuses scroll_magnet and then calls the resulting node with the anchor to add it. The id is
// fixed, so an `id` in the caller's props is not read.
Node default_scroll_magnet(const Record& props, const Site& site) {
  TraceScope frame(site);
  return scroll_magnet(
      {{"id", "default"}, {"tags", props["tags"]}, {"current_anchor", props["current_anchor"]}})({
      Anchor({{"center", 0}}),
  });
}

}  // namespace ui
