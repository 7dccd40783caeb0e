/*
 * Lines up the wallet's currencies in a row by repeating the registered currency cell over
 * view.wallet.
 */
#include "client_ext/ui/lobby/header/currency_panel.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/lobby/header/currency_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::header {

// The context supplies `view` for the loop's expression. The width is the sum of the cells, so an
// empty wallet leaves a panel with no cells and no width of its own.
Node currency_panel() {
  return hbox({{"static_spacing", dark::D.BOX_CONTENT_SPACING}})({
      {"name", "currency_panel"},
      AutotestTag("currency_panel"),
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "lobby_view"}}),
      DBForEach({{"prototype_key", CURRENCY_CELL_KEY}, {"expression", expr("view.wallet")}}),
  });
}

namespace {
// Makes the panel available by key to whatever places it in the header.
const PrototypeRegistration registration{CURRENCY_PANEL_KEY, &currency_panel};
}  // namespace

}  // namespace ui::lobby::header
