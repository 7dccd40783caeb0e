/*
 * Checks the props, copies them into one data context and builds a stack of parts that read that
 * context through bindings. Choices are made at two moments: whether an optional part exists is
 * settled from the props when the node is built, and whether an existing part shows is left to its
 * Visibility binding. Literal and live props can therefore share the same bindings. A part's
 * context entry and its condition for existing must be changed together.
 */
#include "client_ext/ui/lobby/warehouse/common_weapon_widget-dark.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/badge.hpp"
#include "client_ext/ui/lobby/base/badge_discount.hpp"
#include "client_ext/ui/lobby/bonus_label.hpp"
#include "client_ext/ui/shared/check_mark.hpp"
#include "client_ext/ui/shared/item_state.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::warehouse {

using dark::D;
using shared::S;
using namespace prop_checks;

namespace {

// A flag prop in the widget's context: the caller's value, else off.
Value flag_or_off(const Checker& check, std::string_view prop) {
  // Checks and reads the prop in one step, so flags passed through here need no separate check in
  // common_weapon_widget.
  const Value& v = check.when_present(prop, flag().or_live());
  // An explicit false keeps the name defined in the widget's context, so bindings such as
  // `truthy(locked)` find a value there.
  return present(v) ? v : Value(false);
}

// Takes no arguments and reads `has_new`, `free` and `has_discount` from the context, so it must
// sit under the widget's DBContext. The row is anchored by its right side and grows to the left as
// its children widen.
Node badges() {
  return hbox({{"static_spacing", 3}})({
      {"name", "badges"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"right", 5}, {"top", 5}}),
      badge({{"visible", bind("truthy(has_new)")}}),
      badge_discount({{"free", bind("truthy(free)")}, {"visible", bind("truthy(has_discount)")}}),
  });
}

}  // namespace

// The parts are laid out by offsets from the edges, so the caller's size decides the picture's
// room: at 290 x 104 the thumbnail gets 290 - 20 = 270 by 104 - 40 = 64 points.
Node common_weapon_widget(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("common_weapon_widget", props, site);
  // The title may be left out; the context then gets an empty text, so the title binding still has
  // a value to read.
  const Value& title = check.when_present("title", shown_value());
  const Value& thumbnail = check.when_present("thumbnail", any_text().or_live());
  const Value& level = check.when_present("level", number().or_live());
  // Matters only together with `level`, because the level mark is the one part that reads it.
  const Value& max_level = check.when_present("max_level", number().or_live());
  // Left out, this becomes true, unlike the flags read through flag_or_off. Passing `level` alone
  // is thus enough to show the level mark.
  const Value& show_level = check.when_present("show_level", flag().or_live());
  // Kept out of flag_or_off because it has three states: a default of false would turn on the
  // static highlight for callers that never passed it.
  const Value& has_new = check.when_present("has_new", flag().or_live());
  const Value& bonus = check.when_present("experience_bonus", shown_value());
  // Used for the thumbnail's test tag: "rifle" gives "rifle_thumbnail". Without a name the picture
  // carries no tag.
  const Value& weapon_name = check.when_present("weapon_name", any_text().or_live());
  // Presence decides whether the corner picture is built; a live value that turns out empty is
  // then hidden by its Visibility.
  const Value& character = check.when_present("character_thumbnail", any_text().or_live());
  // The rule accepts whatever value is given and the result is dropped, so `event_data` does not
  // enter the context.
  check.when_present("event_data", Rule("any value", [](const Value&) { return true; }));
  // The entries set here have a default and are defined for every widget. Those added below exist
  // only when the caller gave them.
  Record context{
      {"title", present(title) ? title : Value("")},
      {"thumbnail", present(thumbnail) ? thumbnail : Value("")},
      {"locked", flag_or_off(check, "locked")},
      {"premium", flag_or_off(check, "premium")},
      {"equipped", flag_or_off(check, "equipped")},
      {"purchased", flag_or_off(check, "purchased")},
      {"selected", flag_or_off(check, "selected")},
      {"has_discount", flag_or_off(check, "has_discount")},
      {"free", flag_or_off(check, "free")},
      {"show_level", present(show_level) ? show_level : Value(true)},
  };
  // Missing stays missing here: it shows neither highlight.
  if (present(has_new)) context.set("has_new", has_new);
  // Uses the same condition as the bonus label further down, so the label is never built without
  // its context entry.
  if (present(bonus)) context.set("experience_bonus", bonus);
  if (present(character)) context.set("character_thumbnail", character);
  if (present(weapon_name)) context.set("weapon_name", weapon_name);
  // Without this entry the level mark is left out altogether, whatever `show_level` says.
  if (present(level)) context.set("level", level);
  // When it is left out, `item_state` gets a literal 0 as its maximum instead of a binding to a
  // name that was not set.
  if (present(max_level)) context.set("max_level", max_level);

  // Several parts share corners and are kept apart by offsets alone: the badges start 5 points
  // from the top and the bonus label at 30 on the right, while the character picture and the
  // purchased mark both sit at the bottom right. The background ignores layout and takes its
  // colour from the state, so switching `selected` recolours it without touching the other parts.
  return control()({
      {"name", "common_weapon_widget"},
      DBContext(context),
      StateHolder({
          {"state", bind(R"(if truthy(selected) then "selected" else "normal")")},
          StateList({
              {"normal", StateEntry({{"bg_color", D.BOX_NORMAL_BG}})},
              {"selected", StateEntry({{"bg_color", D.BOX_SECTION_BG}})},
          }),
      }),
      color_rect({{"color", state_var("bg_color")}})({
          {"name", "bg"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
      }),
      texture_rect({{"sprite", bind("thumbnail")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "thumbnail"},
          Anchor({{"left", 10}, {"right", 10}, {"top", 30}, {"bottom", 10}}),
          fifnn(weapon_name, AutotestTag(bind(R"(format("{}_thumbnail", [weapon_name]))"))),
      }),
      fif(present(character),
          texture_rect({{"sprite", bind("character_thumbnail")}, {"draw_mode", DrawMode.FIT}})({
              {"name", "character_thumbnail"},
              Size({{"fixed", 56}}),
              Anchor({{"right", 0}, {"bottom", 0}}),
              Visibility({{"visible", bind("truthy(character_thumbnail)")}}),
          })),
      dark_theme.glowing_highlight({{"fill", 1}})({
          Visibility({{"visible", bind("has_new == true")}}),
      }),
      dark_theme.static_highlight({{"fill", 1}})({
          Visibility({{"visible", bind("present(has_new) && has_new == false")}}),
      }),
      color_rect({{"color", S.SLOT_CONTENT_EQUIPPED_NORMAL_COLOR}})({
          {"name", "equipped_mark"},
          Size({{"hfill", 1}, {"vfixed", 3}}),
          Anchor({{"left", 0}, {"bottom", 0}}),
          Visibility({{"visible", bind("truthy(equipped)")}}),
      }),
      text({{"text", bind("title")}, {"font", fonts.REGULAR}, {"color", COLOR.WHITE}})({
          {"name", "title"},
          Size({{"content", 1}}),
          Anchor({{"left", 10}, {"top", 6}}),
      }),
      badges(),
      texture_rect({{"sprite", PREMIUM_ICON_SPRITE}})({
          {"name", "premium_icon"},
          Size({{"content", 1}}),
          Anchor({{"left", 10}, {"top", 30}}),
          Visibility({{"visible", bind("truthy(premium)")}}),
      }),
      fif(present(bonus), bonus_label::item_bonus({{"text", bind("experience_bonus")},
                                                   {"visible", bind("truthy(experience_bonus)")}})({
                              Anchor({{"right", 0}, {"top", 30}}),
                          })),
      texture_rect({{"sprite", CHECKMARK_SPRITE}})({
          {"name", "purchased_mark"},
          Size({{"content", 1}}),
          Anchor({{"right", 8}, {"bottom", 8}}),
          Visibility({{"visible", bind("truthy(purchased)")}}),
      }),
      fif(present(level),
          control()({
              {"name", "level_mark"},
              Size({{"max_child", 1}}),
              Anchor({{"left", 10}, {"bottom", 10}}),
              Visibility({{"visible", bind("truthy(show_level)")}}),
              item_state({{"level", bind("level")},
                          {"level_max", present(max_level) ? bind("max_level") : Value(0)},
                          {"locked", bind("truthy(locked)")}}),
          })),
  });
}

}  // namespace ui::lobby::warehouse
