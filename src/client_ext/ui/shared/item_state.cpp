/*
 * Turns the lock, check and level props into one sign. The props go into a data context, a bound
 * expression picks a state from them, and the state's variables drive the picture, its visibility
 * and the label. The label also reads `level` and the two fonts straight from the context.
 */
#include "client_ext/ui/shared/item_state.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

Node item_state(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("item_state", props, site);
  // The variant becomes part of sprite paths right here, so it is plain text and not a live
  // binding. A new variant needs its own locked, level and max-level pictures; the checked picture
  // is the small one for each variant.
  const std::string variant(
      or_default(check.when_holds("variant", non_empty_text()), Value("small")).text());
  // Also used by the "invisible" state, which thus still names a picture while `icon_visible` is
  // false.
  const std::string locked = "/client_ext/sprites/lobby/item-locked-" + variant + ".sprite";
  // Each state is made through this helper so that all five set the same four variables, which the
  // picture, the label and both visibility switches read.
  const auto entry = [](const std::string& icon, bool icon_visible, const Color& level_color,
                        bool level_visible) {
    return StateEntry({{"icon", icon},
                       {"icon_visible", icon_visible},
                       {"level_color", level_color},
                       {"level_visible", level_visible}});
  };
  // A `size` that holds replaces the content size, and `scale` is then not read.
  const Value& size = check.when_holds("size", size_rule());
  const Rule count = number().or_live();
  // Omitted props still enter the context as false or 0, so the expressions find each name they
  // use. Level 5 of 10 gives "incomplete"; 10 of 10 gives "complete" with the label shifted by
  // -0.5; level 3 without `level_max` compares 3 with 0 and stays "incomplete". A locked item at
  // level 5 shows the lock and no number, since "locked" is tested first.
  return texture_rect(
      {{"sprite", state_var("icon")}, {"draw_mode", DrawMode.STRETCH_LONGER_SIDE}})({
      {"name", "state_icon"},
      holds(size) ? size
                  : Value(Size({{"content",
                                 or_default(check.when_holds("scale", number().or_live()), 1)}})),
      DBContext({
          {"locked", or_default(check.when_present("locked", flag().or_live()), Value(false))},
          {"checked", or_default(check.when_present("checked", flag().or_live()), Value(false))},
          {"level", or_default(check.when_present("level", count), Value(0))},
          {"level_max", or_default(check.when_present("level_max", count), Value(0))},
          {"font", or_default(check.when_holds("font", font_value()), fonts.REGULAR)},
          {"small_font", or_default(check.when_holds("small_font", font_value()), fonts.TINY)},
      }),
      StateHolder({
          {"state",
           bind(R"(if truthy(locked) then "locked" else if truthy(checked) then "checked" )"
                R"(else if falsy(level) then "invisible" )"
                R"(else if level != level_max then "incomplete" else "complete")")},
          StateList({
              {"locked", entry(locked, true, COLOR.WHITE, false)},
              {"checked", entry("/client_ext/sprites/lobby/item-checked-small.sprite", true,
                                COLOR.WHITE, false)},
              {"invisible", entry(locked, false, COLOR.TRANSPARENT, false)},
              {"incomplete", entry("/client_ext/sprites/shared/item-level-" + variant + ".sprite",
                                   true, COLOR.WHITE, true)},
              {"complete", entry("/client_ext/sprites/shared/item-max-level-" + variant + ".sprite",
                                 true, D.ACCENT_BRIGHT, true)},
          }),
      }),
      // After the holder, so that the switch finds the variable it reads.
      Visibility({{"visible", state_var("icon_visible")}}),
      text({{"text", bind(R"(format("{:.0f}", level))")},
            {"font", bind("if level > 99 then small_font else font")},
            {"color", state_var("level_color")}})({
          {"name", "level_label"},
          AutotestTag("level"),
          Size({{"fill", 1}}),
          Anchor({{"hcenter", bind("if level >= 10 then -0.5 else 0")}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          Visibility({{"visible", state_var("level_visible")}}),
      }),
  });
}

}  // namespace ui
