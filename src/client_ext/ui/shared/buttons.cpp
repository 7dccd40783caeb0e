/*
 * Builds the standard buttons as one toolkit button dressed in different looks. Each public
 * builder checks its props, fills a `Look` with the colours of the three states, the frame width
 * and the font, and passes it to `standard_button`. That flattens the look into the bordered
 * button's props and adds the state extras and the click sound. A caller's prop has an effect only
 * if one of these steps reads it; nothing else is forwarded.
 */
#include "client_ext/ui/shared/buttons.hpp"

#include <string>
#include <string_view>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;
using shared::S;

namespace {

struct StateLook {
  Value fill, border, text;
};

struct Look {
  StateLook normal, pressed, disabled;
  Value border;  // frame width; absent: no frame, the fill covers the button
  Value font;
};

// These names also serve as prop prefixes, as in "pressed_fill_color" and "ext_pressed_props", so
// they must match the bordered button's prop names.
constexpr std::string_view kStates[] = {"normal", "pressed", "disabled"};

// Returns a reference into `look`, which must outlive it; a name other than the two tested gives
// the normal look.
const StateLook& look_of(const Look& look, std::string_view state) {
  if (state == "pressed") return look.pressed;
  if (state == "disabled") return look.disabled;
  return look.normal;
}

// A state's extra variables: `icon_color` following the state's text colour, then the caller's
// extras for the state (pressed and disabled falling back to the normal ones), which win.
Record extras(const Checker& check, const Record& props, std::string_view state,
              const StateLook& look) {
  // A state's own extras replace the normal ones and are not merged with them. If the caller gives
  // just `ext_normal_props` with an `icon_color`, all three states use it; once
  // `ext_pressed_props` is given too, the pressed state starts again from its own text colour and
  // takes that record alone.
  const std::string own_key = "ext_" + std::string(state) + "_props";
  const Value& own = check.when_holds(own_key, props[own_key], state_variables());
  const Value& normal = check.when_holds("ext_normal_props", state_variables());
  Record vars{{"icon_color", look.text}};
  const Value& given = state == "normal" ? normal : or_default(own, normal);
  if (holds(given)) vars.merge(given.record());
  return vars;
}

// A caption: a literal or translated text, a translation key object, or a live value.
Value click_sound(const Checker& check) {
  // Without `sound_event` the button plays CLICK, and an empty text makes it silent. `is_text()`
  // has to come first because the value may be live and hold no text to look at.
  const Value& given = check.when_holds("sound_event", any_text().or_live());
  if (given.is_text() && given.text().empty()) return {};
  return EmitSoundEvent({{"name", or_default(given, Value(SOUNDS.CLICK))}});
}

// Every standard button is the toolkit's bordered button in one of the looks, with the caption,
// the enabling and the sound the caller gives.
Node standard_button(const Checker& check, const Record& props, const Look& look,
                     const Value& material) {
  Record bordered{
      {"enabled", props["enabled"]},   {"text", props["text"]}, {"font", look.font},
      {"fitting", TextFitting.REDUCE}, {"word_wrap", false},    {"material", material},
      {"border", look.border},
  };
  // For "pressed" this sets `pressed_fill_color`, `pressed_border_color`, `pressed_text_color` and
  // `ext_pressed_props`.
  for (std::string_view state : kStates) {
    const StateLook& s = look_of(look, state);
    const std::string prefix(state);
    bordered.set(prefix + "_fill_color", s.fill);
    bordered.set(prefix + "_border_color", s.border);
    bordered.set(prefix + "_text_color", s.text);
    bordered.set("ext_" + prefix + "_props", extras(check, props, state, s));
  }
  return bordered_button(bordered)({click_sound(check)});
}

// Fills in the font, which is why the two callers leave the look's last member empty; a font set
// there would be overwritten.
Look bordered_look(const Record& props, const Checker& check, Look look) {
  check.when_present("text", text_or_key());
  look.font = or_default(props["font"], fonts.REGULAR_BOLD);
  return look;
}

}  // namespace

Node std_bordered_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("std_bordered_button", props, site);
  // The 2 is the frame width, and the empty last member is the font.
  const Look look = bordered_look(
      props, check,
      {{S.BUTTON_NORMAL_FILL_COLOR, S.BUTTON_NORMAL_BORDER_COLOR, S.BUTTON_NORMAL_TEXT_COLOR},
       {S.BUTTON_PRESSED_FILL_COLOR, S.BUTTON_PRESSED_BORDER_COLOR, S.BUTTON_PRESSED_TEXT_COLOR},
       {S.BUTTON_DISABLED_FILL_COLOR, S.BUTTON_DISABLED_BORDER_COLOR, S.BUTTON_DISABLED_TEXT_COLOR},
       2,
       {}});
  return standard_button(check, props, look, props["material_path"]);
}

Node action_bordered_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("action_bordered_button", props, site);
  const Look look =
      bordered_look(props, check,
                    {{S.ACTION_BUTTON_NORMAL_FILL_COLOR, S.ACTION_BUTTON_NORMAL_BORDER_COLOR,
                      S.ACTION_BUTTON_NORMAL_TEXT_COLOR},
                     {S.ACTION_BUTTON_PRESSED_FILL_COLOR, S.ACTION_BUTTON_PRESSED_BORDER_COLOR,
                      S.ACTION_BUTTON_PRESSED_TEXT_COLOR},
                     {S.ACTION_BUTTON_DISABLED_FILL_COLOR, S.ACTION_BUTTON_DISABLED_BORDER_COLOR,
                      S.ACTION_BUTTON_DISABLED_TEXT_COLOR},
                     2,
                     {}});
  return standard_button(check, props, look, props["material_path"]);
}

// Takes its fill colours from the caller but not its font, which is REGULAR whatever `font` says.
Node std_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("std_button", props, site);
  check.when_present("text", text_or_key());
  const Value& normal_fill = check.when_holds("normal_fill_color", color().or_live());
  const Value& pressed_fill = check.when_holds("pressed_fill_color", color().or_live());
  // Both flags become plain booleans while the button is built, so its shape is settled then.
  // `boxless` also removes the frame, whatever `borderless` says.
  const bool boxless = holds(props["boxless"]);
  const bool framed = !boxless && !holds(props["borderless"]);
  // Given fill colours always show; a boxless button without them draws no fill at all.
  const Value default_normal = boxless ? Value(COLOR.TRANSPARENT) : S.BUTTON_NORMAL_FILL_COLOR;
  const Value default_pressed = boxless ? Value(COLOR.TRANSPARENT) : S.BUTTON_PRESSED_FILL_COLOR;
  const Value normal = or_default(normal_fill, default_normal);
  // A given normal fill also serves the pressed state, so a caller who sets one colour does not
  // get the default fill on a press. A boxless button with just `normal_fill_color` red is red in
  // both states and has no fill when disabled.
  const Value pressed = holds(pressed_fill)  ? pressed_fill
                        : holds(normal_fill) ? normal_fill
                                             : default_pressed;
  // The given fills do not reach the disabled state. A boxless button marks the press by its
  // caption colour, since by default its fill is transparent in both states. The frame width is
  // left absent, not set to 0, when there is no frame.
  const Look look{
      {normal, S.BUTTON_NORMAL_BORDER_COLOR, S.BUTTON_NORMAL_TEXT_COLOR},
      {pressed, S.BUTTON_PRESSED_BORDER_COLOR,
       boxless ? Value(COLOR.WHITE_ALPHA_05) : S.BUTTON_PRESSED_TEXT_COLOR},
      {boxless ? Value(COLOR.TRANSPARENT) : S.BUTTON_DISABLED_FILL_COLOR,
       S.BUTTON_DISABLED_BORDER_COLOR, S.BUTTON_DISABLED_TEXT_COLOR},
      framed ? Value(1) : Value(),
      fonts.REGULAR,
  };
  return standard_button(check, props, look, {});
}

Node std_options_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Keeps the caption alone, and both the checks and `standard_button` work on this record. A
  // caller's `enabled`, `sound_event` or `ext_` props therefore have no effect, and the sound is
  // CLICK.
  const Record own{{"text", props["text"]}};
  const Checker check("std_options_button", own, site);
  check.when_present("text", text_or_key());
  const Look look{
      {S.OPTIONS_BUTTON_NORMAL_FILL_COLOR, S.OPTIONS_BUTTON_NORMAL_BORDER_COLOR,
       S.OPTIONS_BUTTON_NORMAL_TEXT_COLOR},
      {S.OPTIONS_BUTTON_PRESSED_FILL_COLOR, S.OPTIONS_BUTTON_PRESSED_BORDER_COLOR,
       S.OPTIONS_BUTTON_PRESSED_TEXT_COLOR},
      {S.OPTIONS_BUTTON_DISABLED_FILL_COLOR, S.OPTIONS_BUTTON_DISABLED_BORDER_COLOR,
       S.OPTIONS_BUTTON_DISABLED_TEXT_COLOR},
      1,
      fonts.REGULAR,
  };
  return standard_button(check, own, look, {});
}

}  // namespace ui
