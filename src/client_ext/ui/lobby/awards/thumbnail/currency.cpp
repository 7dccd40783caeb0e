/*
 * Shows a currency award as an icon over an amount, centred vertically in the host. CurrencyState
 * turns `item.currency` into the `sprite` that the icon reads through state_var, so the two have
 * to stay on the same control.
 */
#include "client_ext/ui/lobby/awards/thumbnail/currency.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/shared/currency_state.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

// The award may be a range: from 50 to 50 gives "50", from 50 to 100 gives "50 - 100".
Value currency_amount() {
  return bind(R"(if item.from == item.to then format("{:.0fn}", [item.from]) )"
              R"(else format("{:.0fn} - {:.0fn}", [item.from, item.to]))");
}

Node currency_thumbnail() {
  // `currency_amount_visible` is read from the surrounding scope, not from `item`, so the host
  // decides whether the amount shows.
  return vbox()({
      {"name", "currency_thumbnail"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      Anchor({{"vcenter", 0}}),
      control()({
          {"name", "icon"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
          CurrencyState({{"currency", bind("item.currency")}}),
          TextureRect({{"sprite", state_var("sprite")},
                       {"draw_mode", DrawMode.STRETCH_SHORTER_SIDE},
                       {"color_inherit", ColorInherit.MULTIPLY}}),
      }),
      text({{"text", currency_amount()}, {"font", fonts.REGULAR}, {"color", D.SECTION_CONTENT}})({
          {"name", "amount"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
          Visibility({{"visible", bind("truthy(currency_amount_visible)")}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{CURRENCY_KEY, &currency_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail
