/*
 * Builds the controls of the training room screens from checked props. Two local helpers carry the
 * shared work: one makes shrinking labels, the other turns a truthy flag into one of two named
 * states. Controls with states put their flag in a data context, let a state holder pick the
 * variables, and have their children read these through `state_var`. The section works the same
 * way across builders: it owns `open`, `angle` and `progress`, which the header and the content
 * use, so both must sit inside a section.
 */
#include "client_ext/ui/lobby/training/prototypes.hpp"

#include <numbers>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::training {

using dark::D;
using namespace prop_checks;

namespace {

// Same values as ONLINE_COLOR and OFFLINE_COLOR of the social prototypes, but defined separately;
// change both pairs to keep the dots alike.
constexpr Color kOnline = Color::rgba(0x71AB33FF);
constexpr Color kOffline = Color::rgba(0xBF2827FF);

// A text label of the prop `text_prop` in `text_color` (white) and `font` (REGULAR), shrunk to
// fit its control.
Node fitted_text(const Checker& check, std::string_view text_prop) {
  // Colour and font fall back to defaults, but the text prop has none. `text_prop` is the prop's
  // name, not the text itself, so each builder can name its own.
  return text(
      {{"text", check.when_holds(text_prop, shown_value())},
       {"color", or_default(check.when_holds("text_color", color().or_live()), COLOR.WHITE)},
       {"font", or_default(check.when_holds("font", font_value()), fonts.REGULAR)},
       {"fitting", TextFitting.REDUCE}});
}

// A state holder choosing `on` while the context value `flag` is truthy, else `off`, with the
// `transition` given.
Node flag_states(std::string_view flag, std::string_view on, const Record& on_vars,
                 std::string_view off, const Record& off_vars, const Value& transition = {}) {
  // For `ready`, "on" and "off" the expression becomes: if truthy(ready) then "on" else "off". The
  // names are spliced in unescaped, so they must not contain quotes. Both variable records should
  // define the same names, because the children read them in either state.
  return StateHolder({
      {"state", bind("if truthy(" + std::string(flag) + R"() then ")" + std::string(on) +
                     R"(" else ")" + std::string(off) + "\"")},
      StateList({{on, StateEntry(on_vars)}, {off, StateEntry(off_vars)}, transition}),
  });
}

}  // namespace

Node room_name(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("room_name", props, site);
  return fitted_text(check, "name")({
      {"name", "room_name"},
      Size({{"hcontent", 1}, {"vfill", 1}}),
      Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
  });
}

// The value label starts at width 0 and its layout hint lets it take the rest: 80 less the 30 icon
// and the 5 spacing leaves 45. Longer values shrink to fit that.
Node room_size(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("room_size", props, site);
  return hbox({{"static_spacing", 5}})({
      {"name", "room_size"},
      Size({{"hfixed", 80}, {"vfill", 1}}),
      texture_rect({{"sprite", POPULATION_SPRITE}, {"draw_mode", DrawMode.FIT}})({
          {"name", "icon"},
          Size({{"fixed", 30}}),
          Anchor({{"vcenter", 0}}),
      }),
      fitted_text(check, "value")({
          {"name", "value"},
          Size({{"hfixed", 0}, {"vfill", 1}}),
          LinearLayoutHint(),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

// The temporary Checker lives until the end of the full expression, so the reference passed to
// `fitted_text` stays valid throughout that call.
Node nickname(const Record& props, const Site& site) {
  TraceScope frame(site);
  return fitted_text(Checker("nickname", props, site), "name")({{"name", "nickname"}});
}

// Visibility sits on the inner picture, not on the outer control. When `enabled` is absent an
// empty Value takes its place in the child list, so no condition is attached.
Node enabled_icon(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("enabled_icon", props, site);
  const Value& enabled = check.when_present("enabled", flag().or_live());
  return control()({
      {"name", "enabled_icon"},
      Size({{"hfirst_child", 1}, {"vfill", 1}}),
      texture_rect({{"sprite", check.required("sprite", non_empty_text().or_live())}})({
          {"name", "icon"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          present(enabled) ? Value(Visibility({{"visible", enabled}})) : Value(),
      }),
  });
}

// `size` is a share of the parent's height, not points: 0.5 in a row 60 high gives an area 50 by
// 30, and the picture is fitted into it.
Node icon(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("icon", props, site);
  return texture_rect({{"sprite", check.required("icon", non_empty_text().or_live())},
                       {"draw_mode", DrawMode.FIT}})({
      {"name", "icon"},
      Size(
          {{"hfixed", 50}, {"vfill", or_default(check.when_holds("size", number().or_live()), 1)}}),
      Anchor({{"vcenter", 0}}),
  });
}

// The prop is copied into the context under the fixed name `online` because the state expression
// can only refer to names in scope. A missing prop counts as false and shows the offline colour.
Node status(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("status", props, site);
  return control()({
      {"name", "status"},
      Size({{"hfixed", 30}, {"vfill", 1}}),
      DBContext({{"online", or_default(check.when_present("online", flag().or_live()), false)}}),
      flag_states("online", "online", {{"color", kOnline}}, "offline", {{"color", kOffline}}),
      texture_rect({{"sprite", STATUS_DOT_SPRITE}, {"color", state_var("color")}})({
          {"name", "dot"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
  });
}

// Here the state swaps the sprite rather than the colour. A missing `ready` counts as false, so
// the not-ready mark shows.
Node ready_icon(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ready_icon", props, site);
  return control()({
      {"name", "ready_icon"},
      Size({{"hfixed", 50}, {"vfill", 1}}),
      DBContext({{"ready", or_default(check.when_present("ready", flag().or_live()), false)}}),
      flag_states("ready", "on", {{"sprite", READY_SPRITE}}, "off", {{"sprite", NOT_READY_SPRITE}}),
      texture_rect({{"sprite", state_var("sprite")}})({
          {"name", "mark"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
  });
}

// `open` is exposed to children so that the header can write it and the content can read it. The
// state variables `angle` and `progress` move together through the transition, which keeps the
// icon's turn in step with the content's height.
Node section(const Record&, const Site& site) {
  TraceScope frame(site);
  return vbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
      {"name", "section"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      DBContext({{"open", true}, {"expose_to_children", true}}),
      // The header writes 0 and 1, which count as closed and open.
      flag_states("open", "open", {{"angle", 0.0}, {"progress", 1.0}}, "closed",
                  {{"angle", std::numbers::pi}, {"progress", 0.0}},
                  StateTransition({{"animation", SECTION_TRANSITION}})),
  });
}

Node section_header(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("section_header", props, site);
  // The click changes only `open`; the section's state holder does the rest. From the initial true
  // it writes 0, which selects "closed", and the next click writes 1, which selects "open" again.
  // The icon turns about its middle because its pivot is 0.5.
  return button()({
      {"name", "section_header"},
      Size({{"hfill", 1}, {"vfixed", 50}}),
      dark_theme.section_bg(),
      DBSetValue({{"property_expression", expr("@open")},
                  {"value_expression", expr("if open then 0 else 1")}}),
      hbox({{"static_padding", 20}, {"static_spacing", 15}})({
          {"name", "header_row"},
          Anchor({{"fill", 0}}),
          control()({
              {"name", "drop_icon_box"},
              Size({{"hfirst_child", 1}, {"vfill", 1}}),
              texture_rect({{"sprite", SECTION_DROP_ICON}})({
                  {"name", "drop_icon"},
                  Size({{"content", 1}}),
                  Anchor({{"center", 0}}),
                  Pivot({{"value", 0.5}}),
                  Angle({{"angle", state_var("angle")}}),
              }),
          }),
          text({{"text", check.when_holds("text", shown_value())},
                {"font", fonts.H2},
                {"color", COLOR.WHITE}})({
              {"name", "text"},
              Size({{"hfixed", 0}, {"vfill", 1}}),
              LinearLayoutHint(),
              Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
          }),
      }),
  });
}

// `progress` scales the summed height of the children: rows totalling 200 give 200 at 1, 100 at
// 0.5 and 0 at 0. Clipping is needed because the rows keep their own size while the control is
// shorter than they are.
Node section_content(const Record&, const Site& site) {
  TraceScope frame(site);
  return control()({
      {"name", "section_content"},
      Size({{"hfill", 1}, {"vchildren_sum", state_var("progress")}}),
      VLinearLayout(),
      Clip(),
      Visibility({{"visible", bind("truthy(open)")}}),
  });
}

Node active_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("active_button", props, site);
  // ButtonStateSwitch selects the states by name, so "normal" and "pressed" must keep their
  // spelling. Colorize applies the state's colour to the whole button with multiplied alpha, so
  // picture and title fade together without binding the colour themselves.
  return button()({
      {"name", "active_button"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      VLinearLayout({{"static_spacing", 5}, {"static_padding", 5}}),
      ButtonStateSwitch(),
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal", StateEntry({{"color", COLOR.WHITE}})},
              {"pressed", StateEntry({{"color", COLOR.WHITE_ALPHA_05}})},
          }),
      }),
      Colorize({{"color", state_var("color")}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      texture_rect({{"sprite", check.when_holds("sprite", any_text().or_live())},
                    {"draw_mode", DrawMode.FIT}})({
          {"name", "picture"},
          Size({{"fixed", 45}}),
          Anchor({{"hcenter", 0}}),
      }),
      text({{"text", check.when_holds("title", shown_value())},
            {"font", fonts.H3_BOLD},
            {"color", D.ACCENT_BRIGHT},
            {"fitting", TextFitting.REDUCE}})({
          {"name", "title"},
          Size({{"vcontent", 1}}),
          Anchor({{"left", 5}, {"right", 5}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

// Lists the fields in the order of the builders macro, which also declares them, so a builder
// added to that macro appears in both places.
std::vector<BuilderRef> TrainingPrototypes::entries() const {
#define UI_TRAINING_PROTOTYPES_ENTRY(name) name,
  // Inside the member function each bare name finds the BuilderRef field before the namespace
  // function of the same name. The comma left after the last entry is allowed in a braced list.
  return {UI_TRAINING_PROTOTYPES_BUILDERS(UI_TRAINING_PROTOTYPES_ENTRY)};
#undef UI_TRAINING_PROTOTYPES_ENTRY
}

}  // namespace ui::lobby::training
