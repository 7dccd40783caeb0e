/*
 * Builds the currency cell, working out its title and amount in expressions over `item` instead of
 * binding them to ready-made fields.
 */
#include "client_ext/ui/lobby/awards/currency.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node currency_award() {
  // The currency names are compared exactly, and one outside the four gets an empty title, though
  // `currency` is still handed on as it stands. Equal ends collapse to one number: from 5 to 5
  // reads "5", not "5 - 5".
  return lobby::currency_cell(
      {{"title", bind(R"(if item.currency == "silver" then tr("silver_title")
                         else if item.currency == "gold" then tr("gold_title")
                         else if item.currency == "keys" then tr("keys_title")
                         else if item.currency == "elite_keys" then tr("elite_keys_title")
                         else "")")},
       {"received", bind("item.received")},
       {"currency", bind("item.currency")},
       {"amount", bind(R"(if item.from == item.to then format("{:.0fn}", [item.from])
                          else format("{:.0fn} - {:.0fn}", [item.from, item.to]))")}})({
      {"name", "currency_cell"},
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{CURRENCY_KEY, &currency_award};
}  // namespace

}  // namespace ui::lobby::awards
