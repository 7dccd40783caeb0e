/*
 * Checks the props, builds the optional amount first and then places it after the icon in a row.
 * The icon's picture comes from a state variable that `CurrencyState` sets on the same control, so
 * a live currency changes the picture while the nodes stay.
 */
#include "client_ext/ui/shared/currency.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/currency_state.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

Node currency(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("currency", props, site);
  const Value& amount = check.when_present("amount", shown_value());
  // Read with `when_present` because false is a meaningful value here: it must reach the
  // Visibility below and hide the amount, not count as a prop left out.
  const Value& has_amount = check.when_present("has_amount", flag().or_live());
  const Value text =
      present(amount)
          ? Value(control()({
                {"name", "text"},
                Size({{"content", 1}}),
                Anchor({{"vcenter", 0}}),
                Colorize({{"color", check.when_holds("font_color", color().or_live())}}),
                Text({{"text", amount},
                      {"font", or_default(check.when_holds("font", font_value()), fonts.H3)}}),
                fifnn(has_amount, Visibility({{"visible", has_amount}})),
            }))
          : Value();
  // The tint sits on the holder and the icon multiplies by it, so the caller's colour reaches the
  // picture without entering the state entries. `site` is passed on so that `CurrencyState` works
  // with the caller's site. A picture 40 high at `icon_scale` 0.5 takes 20.
  return hbox(
      {{"static_spacing", or_default(check.when_holds("spacing", number().or_live()), 5)}})({
      {"name", "currency"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      control()({
          {"name", "icon_holder"},
          Size({{"max_child", 1}}),
          Anchor({{"vcenter", 0}}),
          Colorize({{"color",
                     or_default(check.when_holds("icon_color", color().or_live()), COLOR.WHITE)}}),
          control()({
              {"name", "icon"},
              Size(
                  {{"content", or_default(check.when_holds("icon_scale", number().or_live()), 1)}}),
              Anchor({{"vcenter", 0}}),
              CurrencyState({{"currency", props["currency"]}, {"variant", props["icon_variant"]}},
                            site),
              TextureRect({{"sprite", state_var("sprite")},
                           {"draw_mode", DrawMode.STRETCH_SHORTER_SIDE},
                           {"color_inherit", ColorInherit.MULTIPLY}}),
          }),
      }),
      text,
  });
}

}  // namespace ui
