/*
 * Turns a list of routes into one if/else expression over `item.type` for a child factory, testing
 * the routes in list order.
 */
#include "shop/ui/offer_item_cell_factory.hpp"

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "shop/ui/offer_currency_cell.hpp"
#include "shop/ui/offer_item_cell.hpp"

namespace ui::shop {

Node offer_route_factory(const std::vector<OfferRoute>& routes) {
  std::string chain;
  for (const OfferRoute& r : routes) {
    // The types of a route are joined with `||`, as in `item.type == "Character" || item.type ==
    // "Weapon"`. A route needs at least one type, or its `if` would have no condition.
    std::string test;
    for (std::string_view type : r.types)
      test +=
          (test.empty() ? "" : " || ") + std::string("item.type == \"") + std::string(type) + "\"";
    chain += "if " + test + " then prototype(\"" + std::string(r.key) + "\") else ";
  }
  chain += "prototype(\"" + std::string(INVISIBLE_KEY) + "\")";
  return DBChildFactory({{"prototype_expression", expr(chain)}});
}

Node offer_item_cell_factory(const Record&, const Site& site) {
  TraceScope frame(site);
  return offer_route_factory({
      {{"Character", "Weapon"}, OFFER_ITEM_CELL_KEY},
      {{"Currency"}, OFFER_CURRENCY_CELL_KEY},
  });
}

}  // namespace ui::shop
