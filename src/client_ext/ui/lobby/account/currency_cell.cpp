/*
 * Wraps the shared currency display in a control for a repeated list, reading one price from
 * `item`. A missing amount becomes an empty text, because the expression tests present before it
 * calls format.
 */
#include "client_ext/ui/lobby/account/currency_cell.hpp"

#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::account {

Node currency_cell() {
  return control()({
      {"name", "currency_cell"},
      Size({{"hmax_child", 1}, {"vfill", 1}}),
      currency({{"currency", bind("item.currency")},
                {"amount",
                 bind(R"(if present(item.amount) then format("{:.0fn}", item.amount) else "")")}})({
          Anchor({{"vcenter", 0}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{CURRENCY_CELL_KEY, &currency_cell};
}  // namespace

}  // namespace ui::lobby::account
