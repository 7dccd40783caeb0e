#include "client_ext/ui/battle/game_mode_overlay/description_factory.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle::game_mode_overlay {

Node description_factory(const Record& props, const Site& site) {
  TraceScope frame(site);
  const prop_checks::Checker check("description_factory", props, site);
  if (!props.empty()) check.fail("takes no props");
  // The field holds a reference, taken as it is: which page goes with which mode is the data's.
  return DBChildFactory(
      {{"prototype_expression", expr("battle.game_mode_description_view_module")}});
}

}  // namespace ui::battle::game_mode_overlay
