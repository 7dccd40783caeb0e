/*
 * Builds the play button from two state holders linked by a button state switch. The `state` prop
 * picks a mode, which supplies the text, the event, its data and the names of two looks; the
 * switch reads those names and sets the look, whose variables the background, shading and text
 * draw from. A new mode therefore needs an entry in mode_holder() and a name in PLAY_BUTTON_MODES,
 * and the looks it names must exist in look_holder().
 */
#include "client_ext/ui/lobby/main/play_button.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::main {

using dark::D;
using namespace prop_checks;

namespace {

// The shading of a pressed look: black fading from alpha 0.44 at the top to 0.19 at the bottom.
constexpr Color kShadingTop = Color::rgba(0x00000070);
constexpr Color kShadingBottom = Color::rgba(0x00000030);

// Every look sets the full set of variables, so no `state_var` that the drawing reads is missing
// after a switch. The shading colours are the same in all looks; the `shading` flag decides
// whether they are seen.
Node look(std::string_view sprite, Color tint, Color text_color, std::string_view material,
          bool shading) {
  return StateEntry({
      {"sprite", sprite},
      {"tint", tint},
      {"text_color", text_color},
      {"material", material},
      {"shading", shading},
      {"shading_top", kShadingTop},
      {"shading_bottom", kShadingBottom},
  });
}

// The state is a literal starting value, which leaves later changes to the switch. A pressed look
// differs from its normal one in the shading flag alone. "disabled" has no leave variant: it shows
// the play sprite in grey for whichever mode uses it.
Node look_holder() {
  return StateHolder({
      {"name", "look"},
      {"state", "normal"},
      StateList({
          {"normal",
           look(PLAY_NORMAL_SPRITE, COLOR.WHITE, D.ACCENT_BRIGHT, MATERIALS.TEXTURE, false)},
          {"normal_leave",
           look(LEAVE_NORMAL_SPRITE, COLOR.WHITE, D.ACCENT_BRIGHT, MATERIALS.TEXTURE, false)},
          {"pressed",
           look(PLAY_NORMAL_SPRITE, COLOR.WHITE, D.ACCENT_BRIGHT, MATERIALS.TEXTURE, true)},
          {"pressed_leave",
           look(LEAVE_NORMAL_SPRITE, COLOR.WHITE, D.ACCENT_BRIGHT, MATERIALS.TEXTURE, true)},
          {"disabled", look(PLAY_NORMAL_SPRITE, COLOR.DARK_GRAY, COLOR.DARK_GRAY,
                            MATERIALS.TEXTURE_GRAYSCALE, false)},
      }),
  });
}

// A mode without an event leaves `event` unset, so its emitter sends nothing; `data` is set only
// by the modes that carry it, false included.
Node mode(std::string_view text_key, const Value& event, const Value& data,
          std::string_view normal_look, std::string_view pressed_look) {
  return StateEntry({
      {"text", tr(text_key)},
      {"event", event},
      {"data", data},
      {"normal_look", normal_look},
      {"pressed_look", pressed_look},
  });
}

// Text and data describe what a click will do, not how things stand: "squad_not_ready" shows
// "squad_ready_button" and sends `squad.toggle_ready` with true, and "squad_ready" does the
// reverse with false. "squad_disabled" and "blocked" name "disabled" for both looks, so a press
// does not change how they appear.
Node mode_holder(const Value& state) {
  return StateHolder({
      {"name", "mode"},
      {"state", state},
      StateList({
          {"play", mode("button_play", Value("lobby.battle"), Value(), "normal", "pressed")},
          {"leave", mode("button_leave_queue", Value("lobby.battle.leave_queue"), Value(),
                         "normal_leave", "pressed_leave")},
          {"squad_not_ready", mode("squad_ready_button", Value("squad.toggle_ready"), Value(true),
                                   "normal", "pressed")},
          {"squad_ready", mode("squad_not_ready_button", Value("squad.toggle_ready"), Value(false),
                               "normal_leave", "pressed_leave")},
          {"squad_disabled", mode("squad_ready_button", Value(), Value(), "disabled", "disabled")},
          {"training",
           mode("quest_goto_button", Value("lobby.training"), Value(false), "normal", "pressed")},
          {"blocked", mode("button_leave_queue", Value(), Value(), "disabled", "disabled")},
      }),
  });
}

// A rectangle with its two lower corners cut, inset from the button's frame.
Node pressed_shading() {
  // The points are fractions of the inset area, with y growing downwards. At a size of 290 by 65
  // the area is 276 by 47, so each lower corner loses about 8.3 across (0.03 * 276) and 9.4 up
  // (0.2 * 47).
  return control()({
      {"name", "pressed_shading"},
      Anchor({{"top", 9}, {"bottom", 9}, {"left", 7}, {"right", 7}}),
      Visibility({{"visible", state_var("shading")}}),
      ColorPolygon(
          {{"points", List{polygon_point(0.03, 1), polygon_point(0.97, 1), polygon_point(1, 0.8),
                           polygon_point(1, 0), polygon_point(0, 0), polygon_point(0, 0.8)}}}),
      QuadGradient(
          {{"t_color", state_var("shading_top")}, {"b_color", state_var("shading_bottom")}}),
  });
}

}  // namespace

// `props` defaults to an empty record, yet `state` is required, so a call without arguments does
// not meet the checks.
Node play_button(const Record& props, const Site& site) {
  // A named local, so it lasts until the whole tree below is built; an unnamed temporary would end
  // on this line.
  TraceScope frame(site);
  const Checker check("play_button", props, site);
  const Value& enabled = check.when_present("enabled", flag().or_live());
  // Traced for "leave": at rest the switch sets "normal_leave", a press sets "pressed_leave",
  // which adds the shading, and sliding off the button goes back to "normal_leave". When the
  // button is disabled, the literal "disabled" applies whatever the mode, while the mode still
  // supplies the text.
  return button()({
      {"name", "play_button"},
      AutotestTag("play_button"),
      fifnn(enabled, kind_root("InputSwitch")({{"enabled", enabled}})),
      // The look holder first: the switch drives the holder that no binding sets, and the names
      // it is given come from the mode holder, the one that declares them.
      look_holder(),
      mode_holder(check.required("state", non_empty_text().or_live())),
      ButtonStateSwitch({{"normal_state", state_var("normal_look")},
                         {"pressed_state", state_var("pressed_look")},
                         {"pressed_outside_state", state_var("normal_look")},
                         {"hovered_state", state_var("normal_look")},
                         {"disabled_state", "disabled"}}),
      EmitSoundEvent({{"name", SOUNDS.PLAY}}),
      EmitFlowEvent({{"name", state_var("event")}, {"data", state_var("data")}}),
      control()({
          {"name", "play_button_bg"},
          Size({{"fill", 1}}),
          TextureRect({{"sprite", state_var("sprite")},
                       {"draw_mode", DrawMode.STRETCH_BOTH},
                       {"material", state_var("material")},
                       {"color", state_var("tint")}}),
      }),
      pressed_shading(),
      text({{"text", state_var("text")},
            {"font", or_default(check.when_holds("font", font_value()), Value(fonts.H1_BOLD))},
            {"color", state_var("text_color")}})({
          {"name", "play_button_text"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
  });
}

}  // namespace ui::lobby::main
