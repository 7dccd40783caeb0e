/*
 * Opens the trace scope and hands the shared block `step`, the badge form, as its step builder.
 */
#include "client_ext/ui/shared/battle_pass/info_button.hpp"

#include "client_ext/ui/shared/battle_pass/common.hpp"
#include "client_ext/ui/shared/battle_pass/info_block.hpp"

namespace ui::shared::battle_pass {

Node info_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  return info_block(props, &step, site);
}

}  // namespace ui::shared::battle_pass
