/*
 * Builds one purchase option as a column, a count line over a buy button, both bound to the option
 * record `item`. The registered function adds the line from a local helper and derives the
 * button's flags from the record's price fields.
 */
#include "shop/ui/bundle_purchase_button.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/bundle_cell.hpp"

namespace ui::shop {

using dark::D;

namespace {

Node count_line() {
  return control()({
      {"name", "count_line"},
      Size({{"hfill", 1}, {"vfixed", 30}}),
      text({{"text", bind(R"(format_tr("chest_buy_count", [item.count]))")},
            {"font", fonts.REGULAR},
            {"color", D.ACCENT_REGULAR}})({
          {"name", "chest_buy_count"},
          Size({{"fill", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      discount_badge("item.discount", "truthy(item.discount)"),
  });
}

}  // namespace

// `amount_visible` and `free_visible` test the same price in opposite senses, so the button shows
// either the amount or the free caption. With price 80 and basePrice 100 the amount shows beside a
// crossed-out price; with both at 80 nothing is crossed out.
Node bundle_purchase_button() {
  return vbox()({
      {"name", "bundle_purchase_button"},
      // Full width alone; in a row, options share its width equally.
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      LinearLayoutHint({{"grow", 1.0}, {"shrink", 1.0}}),
      count_line(),
      bundle_buy_button({
          {"event_data", bind("{bundleId: if truthy(item.bundleId) then item.bundleId else "
                              "view.bundleId, count: item.count}")},
          {"enabled", bind("truthy(item.enabled)")},
          {"amount_visible", bind("truthy(item.price)")},
          {"free_visible", bind("falsy(item.price)")},
          {"has_crossed_price", bind("truthy(item.basePrice) && item.basePrice != item.price")},
      }),
  });
}

namespace {
const PrototypeRegistration registration{BUNDLE_PURCHASE_BUTTON_KEY, &bundle_purchase_button};
}  // namespace

}  // namespace ui::shop
