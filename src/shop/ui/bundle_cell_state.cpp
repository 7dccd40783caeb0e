/*
 * Supplies `cell_font` as a state variable, which a text reads with `state_var("cell_font")`, as
 * the currency row does.
 */
#include "shop/ui/bundle_cell_state.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::shop {

Node bundle_cell_state(const Record&, const Site& site) {
  TraceScope frame(site);
  return StateHolder({
      {"name", "bundle_cell_state"},
      {"state", "normal"},
      StateList({{"normal", StateEntry({{"cell_font", fonts.H3_BOLD}})}}),
  });
}

}  // namespace ui::shop
