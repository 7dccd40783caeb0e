/*
 * Builds button behaviour nodes and assembles them into complete buttons. A ready-made look nests
 * three cooperating parts inside `button`: a state holder that gives each state its variables, a
 * ButtonStateSwitch that picks the state, and shapes that read the variables through `state_var`.
 * They are tied together by name only, so renaming a state or a variable means changing both the
 * holder and whatever uses it. `bordered_button` and `textured_button` share the helpers for
 * states, label and input switch, and `blur_button` is a preset over `bordered_button`.
 */
#include "client_ext/ui/stdlib/buttons.hpp"

#include <string>
#include <string_view>

#include "client_ext/ui/stdlib/align.hpp"
#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/color.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/stdlib/shapes.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "client_ext/ui/stdlib/states.hpp"
#include "client_ext/ui/stdlib/text.hpp"
#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/enums/layout.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

namespace {

// The look's props of one state, `prefix` being "normal_", "pressed_" or "disabled_".
Value look_prop(const Record& props, std::string_view prefix, std::string_view name) {
  // The key is joined from its parts: `pressed_` and `fill_color` read `pressed_fill_color`, and
  // failing that `normal_fill_color`.
  const Value& own = props[std::string(prefix) + std::string(name)];
  if (prefix == "normal_") return own;
  return or_default(own, props["normal_" + std::string(name)]);
}

// The fallback swaps the whole fragment and merges nothing: a pressed fragment with one variable
// does not pick up the rest of `ext_normal_props`.
Value extra_variables(const Record& props, std::string_view state) {
  const Value& own = props["ext_" + std::string(state) + "_props"];
  if (state == "normal") return own;
  return or_default(own, props["ext_normal_props"]);
}

// The state holder of a ready-made look: "normal", "pressed" and "disabled", each taking the
// `variables` from the state's props (pressed and disabled falling back to normal) and the
// state's extra variables as a fragment.
Node look_states(const Record& props, std::initializer_list<std::string_view> variables) {
  Record entries;
  // These names match ButtonStateSwitch's defaults, which the looks rely on by calling it without
  // props.
  for (std::string_view state : {"normal", "pressed", "disabled"}) {
    const std::string prefix = std::string(state) + "_";
    Record vars;
    for (std::string_view var : variables) vars.set(var, look_prop(props, prefix, var));
    vars.append(extra_variables(props, state));
    entries.set(state, StateEntry(vars));
  }
  return StateHolder({{"state", "normal"}, StateList(entries)});
}

// Only a given `enabled` makes an input switch; a literal false disables the button for good.
Value input_switch(const Record& props) {
  const Value& enabled = props["enabled"];
  if (!present(enabled)) return {};
  return kind_root("InputSwitch")({{"enabled", enabled}});
}

// A label sized to its text stands inside the button where its alignment says (a bound
// alignment: in the middle).
Node label_anchors(const Value& align) {
  // A live or absent alignment has no bits to test while building, so the middle stands in. RIGHT
  // with BOTTOM gives the anchors `right` and `bottom` at distance 0; CENTER with MIDDLE matches
  // no edge and gives `hcenter` and `vcenter`.
  const EnumValue a = align.is_enum() ? align.enum_value() : Alignment.CENTER | Alignment.MIDDLE;
  const char* across = a.has(Alignment.LEFT)    ? "left"
                       : a.has(Alignment.RIGHT) ? "right"
                                                : "hcenter";
  const char* down = a.has(Alignment.TOP) ? "top" : a.has(Alignment.BOTTOM) ? "bottom" : "vcenter";
  return Anchor({{across, 0}, {down, 0}});
}

enum class LabelPlace { InsideBorder, Filling };

// Reads `text_color` from the state variables, so the control it is placed in needs a holder that
// defines that variable. Without `text` it returns an empty value, which lets callers list it
// unconditionally. With `border` 2 the InsideBorder inset is 4.
Value label(const Checker& check, const Record& props, LabelPlace place) {
  if (!present(props["text"])) return {};
  return control()({
      {"name", "label"},
      place == LabelPlace::InsideBorder
          ? Anchor({{"fill", plus(check, "border", props["border"], 2)}})
          : Size({{"fill", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      Colorize({{"color", state_var("text_color")}}),
      Text({{"text", props["text"]},
            {"font", props["font"]},
            {"word_wrap", props["word_wrap"]},
            {"fitting", props["fitting"]}}),
  });
}

Value cap(const Record& props, std::string_view side) {
  // With `caps` 12 and `left_cap` 4, the left cap is 4 and the other three are 12.
  return first_holding_or(props, {side, "caps"}, 0.0);
}

}  // namespace

Node Button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& mode = props["event_mode"];
  Checker("Button", props, site)
      .when_holds("event_mode", mode, member(ButtonEventMode.type).or_live());
  Record fields{
      {"event_mode", or_default(mode, ButtonEventMode.ON_RELEASE)},
      {"emit_outside_rect", or_default(props["emit_outside_rect"], false)},
  };
  for (const char* trigger : {"on_click", "on_press", "on_release"})
    fields.set(trigger, props[trigger]);
  return kind_root("Button")(fields);
}

Node OverlayButton(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Presence is tested for this one because its default is true: falling back on truth would turn
  // a caller's false into true.
  const Value& track_self = props["track_self"];
  Record fields{
      {"emit_inside_rect", or_default(props["emit_inside_rect"], false)},
      {"track_self", present(track_self) ? track_self : Value(true)},
      {"track_children", or_default(props["track_children"], false)},
  };
  fields.set("on_press", props["on_press"]);
  return kind_root("OverlayButton")(fields);
}

Node ButtonStateSwitch(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Resolved first because two other states fall back on it. With only `normal_state` given, as
  // "idle", hovering and pressing outside also give "idle", while pressing still gives "pressed".
  const Value normal = or_default(props["normal_state"], "normal");
  Record fields;
  fields.set("enabled", props["enabled"]);
  fields.set("normal_state", normal);
  fields.set("pressed_state", or_default(props["pressed_state"], "pressed"));
  fields.set("pressed_outside_state", or_default(props["pressed_outside_state"], normal));
  fields.set("hovered_state", or_default(props["hovered_state"], normal));
  fields.set("disabled_state", or_default(props["disabled_state"], "disabled"));
  return kind_root("ButtonStateSwitch")(fields);
}

Node MovableHudElement(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& id = props["id"];
  Checker("MovableHudElement", props, site).required("id", id, non_empty_text().or_live());
  return kind_root("MovableHudElement")({{"id", id}});
}

Node InputForwarder(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& world = props["world"];
  Checker check("InputForwarder", props, site);
  check.required("world", world, non_empty_text().or_live());
  const Value& is_default = check.when_present("default", flag().or_live());
  Record fields{{"world", world}};
  if (present(is_default)) fields.set("default", is_default);
  return kind_root("InputForwarder")(fields);
}

Node Hover(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Wraps the record as a single unnamed entry instead of spreading its props into fields.
  return kind_root("Hover")({Value(props)});
}

// The base the looks call: the returned node is called again with a record of further parts, which
// is how a look adds its children.
Node button(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({
      Button(props),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
  });
}

Node pressed_text_states(const Site& site) {
  TraceScope frame(site);
  return StateHolder({
      {"state", "normal"},
      StateList({
          {"normal", StateEntry({{"text_color", COLOR.WHITE}})},
          {"pressed", StateEntry({{"text_color", COLOR.WHITE_ALPHA_05}})},
      }),
  });
}

Node text_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  // `color` is the variable that the ColorRect below reads by name, so both states define it.
  const Node states = StateHolder({
      {"state", "normal"},
      StateList({
          {"normal", StateEntry({{"color", or_default(props["normal_color"], COLOR.WHITE)}})},
          {"pressed",
           StateEntry({{"color", or_default(props["pressed_color"], Color(1.0, 1.0, 1.0, 0.5))}})},
      }),
  });
  const Value& align = props["text_align"];
  Checker("text_button", props, site)
      .when_holds("text_align", align, member(Alignment.type).or_live());
  // The same record goes to both Button and Text. With `text_autosize` the child no longer fills
  // the button, so anchors are added to place it; without it the alignment works inside the full
  // rectangle.
  return button(props)({
      states,
      ColorRect({{"color", state_var("color")}}),
      ButtonStateSwitch(),
      control()({
          {"name", "text"},
          Align({{"align", or_default(align, Alignment.CENTER | Alignment.MIDDLE)}}),
          holds(props["text_autosize"]) ? Size({{"content", 1}}) : Size({{"fill", 1}}),
          fif(holds(props["text_autosize"]), label_anchors(align)),
          Text(props),
      }),
  });
}

Node bordered_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("bordered_button", props, site);
  const Value& border = props["border"];
  check.when_holds("border", border, number().or_live());
  const bool framed = holds(border);
  // The caller's props stop here: `button()` gets none, so `event_mode` and the trigger names keep
  // their defaults. In a 200 by 60 button with `border` 2, the fill is inset to 196 by 56, the
  // frame covers the outer 2 points with its centre left out, and the label gets 192 by 52.
  return button()({
      input_switch(props),
      look_states(props, {"border_color", "fill_color", "text_color"}),
      ButtonStateSwitch(),
      control()({
          {"name", "bg"},
          Anchor({{"fill", or_default(border, 0)}}),
          ColorRect({{"color", state_var("fill_color")}, {"material", props["material"]}}),
      }),
      fif(framed, Value(control()({
                      {"name", "border"},
                      Size({{"fill", 1}}),
                      ColorNinePatchRect({{"color", state_var("border_color")},
                                          {"center_enabled", false},
                                          {"cap", border}}),
                  }))),
      label(check, props, LabelPlace::InsideBorder),
  });
}

Node textured_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("textured_button", props, site);
  // All five are checked here because `cap` picks values without checking them.
  for (const char* prop : {"caps", "left_cap", "right_cap", "top_cap", "bottom_cap"})
    check.when_holds(prop, number().or_live());
  return button()({
      input_switch(props),
      look_states(props, {"fill_color", "text_color"}),
      ButtonStateSwitch(),
      control()({
          {"name", "bg"},
          Size({{"fill", 1}}),
          TextureNinePatchRect({{"sprite", props["sprite"]},
                                {"color", state_var("fill_color")},
                                {"left_cap", cap(props, "left_cap")},
                                {"right_cap", cap(props, "right_cap")},
                                {"top_cap", cap(props, "top_cap")},
                                {"bottom_cap", cap(props, "bottom_cap")}}),
      }),
      label(check, props, LabelPlace::Filling),
  });
}

Node blur_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Props are listed one by one, so colours, `border` or `material` from the caller are not read.
  // No disabled colours are given, so that state reuses the normal fill and frame.
  return bordered_button({
      {"enabled", props["enabled"]},
      {"text", props["text"]},
      {"font", props["font"]},
      {"ext_normal_props", props["ext_normal_props"]},
      {"ext_pressed_props", props["ext_pressed_props"]},
      {"ext_disabled_props", props["ext_disabled_props"]},
      {"normal_fill_color", Color(0.1, 0.1, 0.1, 1.0)},
      {"pressed_fill_color", Color(0.05, 0.05, 0.05, 1.0)},
      {"normal_border_color", Color(1.0, 1.0, 1.0, 0.5)},
      {"border", 2},
      {"material", MATERIALS.BLUR_3D_ADD},
  });
}

}  // namespace ui
