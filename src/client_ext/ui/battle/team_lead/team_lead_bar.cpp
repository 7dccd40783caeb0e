/*
 * Builds one row of the standings from a record of props. The props are copied into a scope under
 * fixed names, and the children bind to those names instead of the caller's paths. A state holder
 * turns the two flags into colours, while the choice between leader and ordinary bar is made once
 * in C++ and changes which nodes are built.
 */
#include "client_ext/ui/battle/team_lead/team_lead_bar.hpp"

#include "client_ext/ui/battle/shared/outlined_icon.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle::team_lead {

namespace {

// `is_me` is tested first, so a row with both flags set is "me". Each state sets both variables,
// though a bar uses one of them: the leader bar reads `bg_color`, an ordinary bar `name_color`.
// The flags are read by name, so this holder needs the bar's scope around it.
Node bar_states() {
  return StateHolder({
      {"state", bind(R"(if is_me then "me" else if is_squadmate then "squadmate" else "neutral")")},
      StateList({
          {"neutral",
           StateEntry({{"name_color", COLOR.WHITE}, {"bg_color", Color::rgba(0x4BA9FFCC)}})},
          {"me", StateEntry({{"name_color", S.KILLFEED.CELL.ME_COLOR},
                             {"bg_color", Color::rgba(0xFFBC3ACC)}})},
          {"squadmate", StateEntry({{"name_color", S.KILLFEED.CELL.SQUADMATE_COLOR},
                                    {"bg_color", Color::rgba(0x65FF4BCC)}})},
      }),
  });
}

// Returns a plain record so that the caller can still add a colour before handing it to text().
// With wrapping off and REDUCE on, a long name shrinks on its one line.
Record label(const Value& text_value, const FontSpec& font) {
  return {{"text", text_value},   {"font", font},
          {"use_fastpath", true}, {"fitting", TextFitting.REDUCE},
          {"word_wrap", false},   {"material_path", MATERIALS.TEXTURE}};
}

// The crown and the number share one 30-point square, so the columns after it start at the same
// offset on both kinds of bar. The number is bound to the scope's `place`, not passed in.
Node place_box(bool leader) {
  Node content =
      leader ? outlined_icon({{"sprite", "/client_ext/sprites/battle/markers_team_lead.sprite"},
                              {"content", 0.7},
                              {"icon_color_inherit", ColorInherit.INHERIT},
                              {"outline_color", COLOR.BLACK}})({
                   {"name", "team_lead_crown"},
                   Anchor({{"center", 0}}),
               })
             : text(label(bind("place"), fonts.REGULAR_BATTLE))({
                   {"name", "place"},
                   Size({{"fill", 1}}),
                   Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
               });
  return control()({
      {"name", "team_lead_place"},
      Size({{"fixed", 30}}),
      Value(content),
  });
}

}  // namespace

Node team_lead_bar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const prop_checks::Checker check("team_lead_bar", props, site);
  // Decided once, at build time: a bound place that yields "1" is an ordinary bar.
  const Value& place = props.get("place");
  // The type is tested before the text is read, because `place` may be a binding or absent.
  const bool leader = place.is_text() && place.text() == "1";
  Record scope;
  // A prop left out reads as an empty text or false, so that every name is declared.
  for (std::string_view name : {"avatar", "place", "clan", "name", "score"})
    scope.set(name, props.get(name).is_absent() ? Value("") : props.get(name));
  // With both flags absent the state expression therefore falls through to "neutral".
  for (std::string_view name : {"is_me", "is_squadmate"})
    scope.set(name, props.get(name).is_absent() ? Value(false) : props.get(name));
  Record name_style = label(bind("name"), fonts.TINY_BOLD_BATTLE);
  // The leader's name stays white because its state already shows in the background.
  name_style.set("color", leader ? Value(COLOR.WHITE) : state_var("name_color"));
  Record clan_style = label(bind("clan"), fonts.TINY_BOLD_BATTLE);
  clan_style.set("color", COLOR.YELLOW);
  // The fixed columns take 26 + 30 + 1 + 44 = 101 of the 290 points; what spacing and padding
  // leave is split evenly between clan and name, both with grow 1. The background layers come
  // first, to lie under the rest, and ignore the layout so that they take no column.
  return hbox({{"static_spacing", 2}, {"static_padding", 2}})({
      Size({{"hfixed", 290}, {"vfixed", 30}}),
      DBContext(scope),
      bar_states(),
      texture_nine_patch_rect({{"sprite", "/client_ext/sprites/shared/box-bg.sprite"},
                               {"atlas", BATTLE_ATLAS},
                               {"color", Color::rgba(0x888888AA)},
                               {"tile_mode", NinePatchTileMode.CONTINUOUS}})({
          {"name", "bg_tile"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
      }),
      leader ? Value(battle_color_rect({{"color", state_var("bg_color")}})({
                   {"name", "bg_color"},
                   Size({{"fill", 1}}),
                   IgnoreLayout(),
                   QuadGradient({{"t_color", Color::rgba(0xFFFFFFFF)},
                                 {"b_color", Color::rgba(0xFFFFFF5C)}}),
               }))
             : Value(),
      texture_rect(
          {{"sprite", bind("avatar")}, {"atlas", BATTLE_ATLAS}, {"draw_mode", DrawMode.FIT}})({
          {"name", "avatar"},
          Size({{"fixed", 26}}),
          Anchor({{"vcenter", 0}}),
      }),
      place_box(leader),
      text(clan_style)({
          {"name", "clan"},
          Size({{"vfill", 1}}),
          LinearLayoutHint({{"grow", 1}}),
          Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
          Visibility({{"visible", bind("truthy(clan)")}}),
      }),
      text(name_style)({
          {"name", "name"},
          Size({{"vfill", 1}}),
          LinearLayoutHint({{"grow", 1}}),
          Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
      }),
      battle_color_rect()({
          {"name", "divider"},
          Size({{"hfixed", 1}, {"vfixed", 15}}),
          Anchor({{"vcenter", 0}}),
      }),
      text(label(bind("score"), fonts.REGULAR_BATTLE))({
          {"name", "personal_score"},
          Size({{"hfixed", 44}, {"vfill", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

}  // namespace ui::battle::team_lead
