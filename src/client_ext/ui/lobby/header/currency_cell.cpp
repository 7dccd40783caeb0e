/*
 * Shows one wallet record as a button whose top-up side depends on item.canBuy. currency_cell
 * turns the record into bindings, and currency_btn lays them out and wires the tap. The two share
 * only the props record, so a renamed prop has to change in both.
 */
#include "client_ext/ui/lobby/header/currency_cell.hpp"

#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::header {

namespace {

// Every top-up opens the bundles at gold, whichever currency the cell shows: the shop sells the
// other currencies for gold.
Node currency_btn(const Record& props) {
  // `show_plus` goes into the context once and is read twice, by the input switch and by the "+",
  // so a cell without the sign takes no taps either. The background ignores layout; otherwise it
  // would take a place in the row beside the icon and amount. The row's width is the sum of its
  // children, so it grows with the amount.
  return button()({
      {"name", "currency_btn"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      HLinearLayout({{"static_padding", 10}}),
      AutotestTag(props["currency"]),
      DBContext({{"show_plus", props["show_plus"]}}),
      EmitFlowEvent({{"name", props["buy_event"]}, {"data", props["buy_event_data"]}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      kind_root("InputSwitch")({{"enabled", bind("show_plus")}}),
      dark::box_horizontal_content_bg({{"bottom", 1}})({IgnoreLayout()}),
      currency({{"currency", props["currency"]},
                {"icon_variant", props["icon_variant"]},
                {"icon_scale", props["icon_scale"]},
                {"amount", props["amount"]}})({
          Anchor({{"vcenter", 0}}),
      }),
      text({{"text", "+"}, {"font", fonts.H3_BOLD}, {"color", Color(1, 1, 1, 0.5)}})({
          {"name", "plus"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", -2}}),
          Visibility({{"visible", bind("show_plus")}}),
      }),
      hspacer({{"length", 10}}),
  });
}

}  // namespace

// The three purchase props test the same field and must stay in step. For a gem-like currency with
// canBuy true, the "+" shows and a tap sends "lobby.shop.bundles" with category "gold"; with
// canBuy false, the amount is still shown but the button is disabled. The amount is formatted
// without decimals.
Node currency_cell() {
  return currency_btn({
      {"currency", bind("item.currency")},
      {"icon_variant", "large"},
      {"icon_scale", 0.7},
      {"amount", bind(R"(format("{:.0fn}", item.amount))")},
      {"buy_event", bind(R"(if truthy(item.canBuy) then "lobby.shop.bundles" else "")")},
      {"buy_event_data", bind(R"(if truthy(item.canBuy) then {category: "gold"} else {})")},
      {"show_plus", bind("truthy(item.canBuy)")},
  });
}

namespace {
// currency_panel repeats the cell through this key, which is where `item` comes from.
const PrototypeRegistration registration{CURRENCY_CELL_KEY, &currency_cell};
}  // namespace

}  // namespace ui::lobby::header
