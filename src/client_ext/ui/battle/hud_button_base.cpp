/*
 * Turns a record of props into a round button wrapped in a hint box. The props are checked first,
 * then the circle is built with its background, icon and label, and last comes one of two endings:
 * the full set of input emitters, or a given input component with a fixed look. The states connect
 * input and looks: the state switch changes the state, each state sets `color` and `icon_color`,
 * and the background and icon read those. Optional parts whose prop is missing come back as an
 * empty value in their place in the tree.
 */
#include "client_ext/ui/battle/hud_button_base.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/lesson.hpp"
#include "client_ext/ui/tutorial/tutorial_hud.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::battle {

using namespace prop_checks;

namespace {

constexpr std::string_view kWorld = "BattleWorld";
// Used only in ON_RELEASE mode, when the caller gives no `threshold`.
constexpr double kDefaultThreshold = 0.15;

// Each state must set both variables, since the background reads `color` and the icon reads
// `icon_color`.
Node look(Color background, const Value& icon) {
  return StateEntry({{"color", background}, {"icon_color", icon}});
}

// The inert copy keeps the normal look only.
Node states(bool live) {
  // "normal" is needed even on the inert copy: without it the background and icon would have no
  // state variables to read.
  Record entries{{"normal", look(Color(0.85, 0.85, 0.85, 1.0), COLOR.WHITE)}};
  if (live) {
    entries.set("pressed", look(Color(0.90, 0.90, 0.90, 0.5), COLOR.WHITE_ALPHA_075));
    entries.set("disabled", look(Color(0.85, 0.85, 0.85, 0.5), COLOR.WHITE_ALPHA_075));
  }
  return StateHolder({{"state", "normal"}, StateList(entries)});
}

// Compares with a literal, so an absent mode matches nothing: such a button is neither continuous
// nor given ReleaseOnDrag.
bool is_mode(const Value& mode, EnumValue want) {
  return mode == Value(want);
}

// A world action on `trigger` when its name is given.
Value world_action(const Record& props, std::string_view prefix, EnumValue trigger,
                   bool process_once) {
  // The prop names are built from the prefix: "down" reads `down_action_name` and
  // `down_action_value`. A value given without its name does nothing, because the name alone
  // decides whether there is an emitter.
  const Value& name = props[std::string(prefix) + "_action_name"];
  if (!present(name)) return {};
  return EmitExternalAction({{"trigger", trigger},
                             {"world_name", kWorld},
                             {"action", name},
                             {"digital", props[std::string(prefix) + "_action_value"]},
                             {"process_once", process_once}});
}

// Follows the same rule as `world_action`: no name, no emitter.
Value flow_event(const Value& name, EnumValue trigger) {
  if (!present(name)) return {};
  return EmitFlowEvent({{"trigger", trigger}, {"name", name}});
}

// Everything a live button does with a touch, in the order the emitters fire.
List live_input(const Record& props) {
  const Value& mode = props["event_mode"];
  // A continuous button must repeat its press and click actions while held, so it turns
  // `process_once` off for them. With ON_PRESS or no mode, `!continuous` is true and each is
  // processed once.
  const bool continuous = is_mode(mode, ButtonEventMode.CONTINUOUS);
  const Value& sound = props["sound_event_name"];
  // "down" is tied to CLICK, not PRESS, so when it fires depends on the event mode, whereas
  // "press" follows the touch itself. World actions stand before flow events, and the sound comes
  // last; keep that order when adding an emitter.
  return list(states(true),
              kind_root("InputSwitch")({{"enabled", or_default(props["enabled"], true)}}),
              ButtonStateSwitch(), world_action(props, "press", Trigger.PRESS, !continuous),
              world_action(props, "down", Trigger.CLICK, !continuous),
              world_action(props, "release", Trigger.RELEASE, false),
              flow_event(props["flow_event_name"], Trigger.CLICK),
              flow_event(props["on_release_flow_event_name"], Trigger.RELEASE),
              flow_event(props["on_press_flow_event_name"], Trigger.PRESS),
              is_mode(mode, ButtonEventMode.ON_RELEASE)
                  ? Value(kind_root("ReleaseOnDrag")(
                        {{"threshold", or_default(props["threshold"], kDefaultThreshold)}}))
                  : Value(),
              present(sound) ? Value(EmitSoundEvent({{"name", sound}})) : Value());
}

// The icon fills a share of the circle, so it follows the button's size: with `icon_scale` 0.5 on
// a 60-point button it is 30 points across.
Value icon(const Record& props) {
  if (!present(props["icon"])) return {};
  return control()({
      {"name", "icon"},
      Anchor({{"center", 0}}),
      Size({{"fill", or_default(props["icon_scale"], 1)}}),
      TextureRect({{"sprite", props["icon"]},
                   {"atlas", props["atlas"]},
                   {"frame", or_default(props["frame"], 0)},
                   {"color", state_var("icon_color")},
                   {"color_inherit", ColorInherit.MULTIPLY}}),
  });
}

// Unlike the icon, the label reads no state variable, so its own colour does not change when the
// button is pressed or disabled.
Value label(const Record& props) {
  if (!present(props["text"])) return {};
  return control()({
      {"name", "label"},
      Anchor({{"center", 0}}),
      Size({{"content", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      Text({{"text", props["text"]},
            {"font", fonts.REGULAR_BATTLE},
            {"color_inherit", ColorInherit.MULTIPLY},
            {"use_fastpath", true},
            {"material_path", MATERIALS.TEXTURE}}),
  });
}

// The circle itself: its shape, touch handling and looks.
Node circle_button(const Checker& check, const Record& props) {
  const Value& transparency = props["allow_transparency"];
  // `is_flag` has to come first, since `flag` may be read only from a literal flag. An absent prop
  // or a live binding therefore leaves the button transparent, and touches also reach what lies
  // beneath.
  const bool opaque = transparency.is_flag() && !transparency.flag();
  const Value& input_comp = props["input_comp"];
  // Hits are tested against the ellipse, so the corners of the square around the circle do not
  // react. A given `input_comp` takes the place of everything `live_input` would add, which is why
  // it must bring its own single-state holder along. `content` stays last to be drawn over the
  // icon and label.
  return control()({
      {"name", "hud_button"},
      Size({{"fixed_vec", check.required("size", vector().or_live())}}),
      Button({{"event_mode", props["event_mode"]}, {"emit_outside_rect", true}}),
      kind_root("PointerInput")({{"hit_test", HitTestShape.ELLIPSE}, {"transparent", !opaque}}),
      present(props["color"]) ? Value(Colorize({{"color", props["color"]}})) : Value(),
      control()({
          {"name", "background"},
          Size({{"fill", 1}}),
          TextureRect({{"sprite", HUD_BUTTON_BACKGROUND},
                       {"color", state_var("color")},
                       {"color_inherit", ColorInherit.MULTIPLY}}),
      }),
      icon(props),
      label(props),
      present(input_comp) ? Value(list(input_comp, states(false))) : Value(live_input(props)),
      props["content"],
  });
}

}  // namespace

Node hud_button_base(const Record& props, const Site& site) {
  // The frame lives until the function returns, so errors raised while checking or building carry
  // the caller's site.
  TraceScope frame(site);
  const Checker check("hud_button_base", props, site);
  check.when_present("event_mode", member(ButtonEventMode.type));
  check.when_holds("icon_scale", number().or_live());
  check.when_holds("threshold", number().or_live());
  // Renames the `hint…` props to the names `hud_hint` expects. The circle goes inside the hint
  // box, and the box is what the caller receives, so a position added later moves both.
  Record hint;
  hint.set("text", props["hint"]);
  hint.set("offset", props["hint_offset"]);
  hint.set("width", props["hint_width"]);
  hint.set("state", props["hint_state"]);
  return hud_hint(hint)({circle_button(check, props)});
}

}  // namespace ui::battle
