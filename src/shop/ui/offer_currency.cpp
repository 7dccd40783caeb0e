/*
 * Builds an icon-and-amount row for a currency. The kind is put into the row's data context as
 * `offer_currency`, and a generated expression reads it back to choose the sprite, so the kind may
 * be a live binding as well as a constant. Props go through a checker before use, and several have
 * defaults.
 */
#include "shop/ui/offer_currency.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::shop {

using namespace prop_checks;

namespace {

struct CurrencySprite {
  std::string_view kind, sprite;
};

// The offer rows have pictures for these kinds only.
constexpr CurrencySprite kSprites[] = {
    {"silver", "/client_ext/sprites/shared/currency-silver-small.sprite"},
    {"gold", "/client_ext/sprites/shared/currency-gold-small.sprite"},
    {"keys", "/client_ext/sprites/shared/currency-keys.sprite"},
    {"elite_keys", "/client_ext/sprites/shared/currency-elite-keys.sprite"},
    {"challenge", "/client_ext/sprites/shared/currency-challenge.sprite"},
};

// The sprite of the kind held by the context `offer_currency`; "" for a kind without one.
std::string sprite_choice() {
  std::string chain;
  for (const CurrencySprite& s : kSprites)
    chain += "if offer_currency == \"" + std::string(s.kind) + "\" then \"" +
             std::string(s.sprite) + "\" else ";
  // Each table entry leaves an open `else`, so the chain needs this last literal to be a complete
  // expression.
  return chain + "\"\"";
}

}  // namespace

// An award from 100 to 100 shows one number; one from 100 to 200 shows both ends with a dash
// between them.
Value offer_currency_amount() {
  return bind(R"(if item.from == item.to then format("{:.0fn}", [item.from]) )"
              R"(else format("{:.0fn} - {:.0fn}", [item.from, item.to]))");
}

Node offer_currency(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("offer_currency", props, site);
  const Value& kind = check.when_holds("currency", any_text().or_live());
  const Value& fixed = check.when_present("icon_fixed", number().or_live());
  const Value& scale = check.when_holds("icon_scale", number().or_live());
  // The fixed size wins over the scale: with `icon_fixed` 35 the icon is a 35-point square and
  // `icon_scale` has no effect. With neither given, the scale is 1.
  const Value icon_size = present(fixed) ? Size({{"hfixed", fixed}, {"vfixed", fixed}})
                                         : Size({{"content", or_default(scale, 1)}});
  // The context stands on the row so that the icon nested inside can resolve `offer_currency`;
  // without it the sprite expression would have no kind to compare.
  return hbox({{"static_spacing", 10}})({
      {"name", "currency"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 0.9}}),
      DBContext({{"offer_currency", or_default(kind, "silver")}}),
      control()({
          {"name", "icon_holder"},
          Size({{"max_child", 1}}),
          Anchor({{"vcenter", 0}}),
          texture_rect({{"sprite", bind(sprite_choice())}, {"draw_mode", DrawMode.FIT}})({
              {"name", "icon"},
              icon_size,
              Anchor({{"vcenter", 0}}),
          }),
      }),
      text({{"text", check.when_present("amount", shown_value())},
            {"font", or_default(check.when_holds("font", font_value()), fonts.H3)},
            {"color", check.when_holds("font_color", color().or_live())},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "text"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
  });
}

}  // namespace ui::shop
