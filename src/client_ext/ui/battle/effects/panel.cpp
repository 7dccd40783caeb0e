/*
 * Builds the row and registers its builder under PANEL_KEY during static initialisation. The
 * component group publishes the matching entities under the name `effects`, and the repeater's
 * expression reads that same name, so the two must change together. Cells come from the EFFECT_KEY
 * prototype, and their controls are recycled.
 */
#include "client_ext/ui/battle/effects/panel.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::effects {

Node panel() {
  return hbox({{"static_spacing", S.EFFECTS_PANEL.SPACING}})({
      {"name", "effects"},
      Anchor({{"hcenter", 0}, {"bottom", S.EFFECTS_PANEL.BOTTOM_OFFSET}}),
      Size({{"hchildren_sum", 1}, {"vfixed", S.EFFECTS_PANEL.SIZE}}),
      DBComponentGroup({{"name", "effects"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "EffectInfoComponent"}}),
      DBForEach({{"expression", expr("effects")},
                 {"prototype_key", EFFECT_KEY},
                 {"sorting_key_reflection_path", list("start_time_ms")},
                 {"recycle_controls", true},
                 {"preload_controls_count", 3}}),
  });
}

namespace {
const PrototypeRegistration registration{PANEL_KEY, &panel};
}

}  // namespace ui::battle::effects
