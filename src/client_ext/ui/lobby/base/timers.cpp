/*
 * Builds the timer row in one of two layouts, chosen while the node is built: sized by its
 * content, or sized by the caller with the time text stretching. Font, tint and shadow are worked
 * out once and shared by the parts, so that label, icon and time keep one look.
 */
#include "client_ext/ui/lobby/base/timers.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby {

using namespace prop_checks;

Node timer(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("timer", props, site);
  const Value font = or_default(check.when_holds("font", font_value()), fonts.REGULAR);
  // One tint for the label, the hourglass and the time; a live colour recolours all three.
  const Value tint =
      Colorize({{"color", or_default(check.when_holds("font_color", color().or_live()),
                                     fonts.LIGHT_COLOR)}});
  // Tests whether the prop was given, not its value, so a live binding cannot switch the shadow on
  // and off later.
  const Value shadow = present(check.when_present("shadow", flag().or_live()))
                           ? COLOR.BLACK_ALPHA_05
                           : COLOR.TRANSPARENT;
  // Settles three places below that must agree: the row's own size, the width of the time text and
  // its grow hint.
  const bool fit_to_width = present(check.when_present("fit_to_width", flag().or_live()));
  const Value& label = check.when_present("label", shown_value());
  // When fitting, the time text starts at width 0 and grows into the rest: in a row 200 wide with
  // a label of 60 and an icon of 30, it gets 200 - 60 - 30 - 2 * 5 = 100.
  return hbox({{"static_spacing", 5}})({
      {"name", "timer"},
      fit_to_width ? Value() : Value(Size({{"hchildren_sum", 1}, {"vmax_child", 1}})),
      fifnn(label, control()({
                       {"name", "label"},
                       Size({{"content", 1}}),
                       Anchor({{"vcenter", 0}}),
                       tint,
                       Text({{"text", label}, {"font", font}, {"shadow_color", shadow}}),
                   })),
      texture_rect({{"sprite", HOURGLASS_SPRITE}})({
          {"name", "hourglass"},
          Size({{"content", or_default(check.when_holds("icon_scale", number().or_live()), 1)}}),
          Anchor({{"vcenter", 0}}),
          tint,
      }),
      control()({
          {"name", "time"},
          AutotestTag("craft_timer"),
          fit_to_width ? Size({{"hfixed", 0}, {"vcontent", 1}}) : Size({{"content", 1}}),
          fit_to_width ? Value(LinearLayoutHint({{"grow", 1}})) : Value(),
          Anchor({{"vcenter", 0}}),
          tint,
          Text({{"text", check.when_present("time", shown_value())},
                {"font", font},
                {"fitting", check.when_present("fitting", member(TextFitting.type).or_live())},
                {"shadow_color", shadow}}),
      }),
  });
}

}  // namespace ui::lobby
