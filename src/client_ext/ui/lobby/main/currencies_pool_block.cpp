/*
 * Lays out the pool cells in a row and, when `is_button` is given, adds a refill button behind the
 * whole row with its caption inside the row. Both are then shown only while `view.anyRefill`
 * holds.
 */
#include "client_ext/ui/lobby/main/currencies_pool_block.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/main/currencies_pool_cell.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::main {

Node currencies_pool_block(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Any value asks for the button, false included: only leaving the prop out means none.
  const bool with_button = present(props["is_button"]);
  // Shared by the caption and the button, so that neither appears without the other.
  const Value any_refill = bind("view.anyRefill");
  const Node pools = vbox()({
      {"name", "pools"},
      Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
      LinearLayoutHint(),
      Anchor({{"vcenter", 0}}),
      DBForEach({{"expression", expr("view.pools")}, {"prototype_key", CURRENCIES_POOL_CELL_KEY}}),
  });
  const Node label = text({{"text", tr("pool_update")}, {"font", fonts.H3}})({
      {"name", "refill"},
      AutotestTag("refill"),
      Size({{"content", 1}}),
      Anchor({{"vcenter", 0}}),
      Visibility({{"visible", any_refill}}),
  });
  const Node button = std_bordered_button()({
      {"name", "refill_button"},
      Size({{"fill", 1}}),
      Visibility({{"visible", any_refill}}),
      EmitFlowEvent({{"name", POOL_REFILL_EVENT}}),
  });
  // The row must stay the last child: the block takes its height from it, at least 60 points, and
  // the button, which fills the block, has none of its own to give.
  return control()({
      {"name", "currencies_pool_block"},
      Size({{"hfill", 1}, {"vlast_child", 1}}),
      with_button ? Value(button) : Value(),
      hbox({{"static_padding", 20}, {"static_spacing", 20}})({
          {"name", "pools_row"},
          Size({{"hfill", 1}, {"vmax_child", 1}, {"vmin", 60}}),
          pools,
          with_button ? Value(label) : Value(),
      }),
  });
}

}  // namespace ui::lobby::main
