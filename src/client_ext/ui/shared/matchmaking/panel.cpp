/*
 * Wraps the matchmaking widget in a bar and registers it by key. Two contexts on the root,
 * `matchmaking` and `flow`, feed the visibility expression, and the first is also passed on to the
 * widget as its record.
 */
#include "client_ext/ui/shared/matchmaking/panel.hpp"

#include "client_ext/ui/shared/matchmaking/widget.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shared::matchmaking {

// can_leave matters by being present, not by its value, so writing false here would not remove the
// leave button.
Node panel() {
  return color_rect({{"color", rgba(0x222222FF)}})({
      {"name", "matchmaking_panel"},
      Size({{"hfixed", 300}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}, {"top", 5}}),
      SafeAreaAnchor({{"top", SafeAreaOperation.SUM}}),
      DBJavaScriptContext({{"name", "matchmaking"}, {"model_name", "matchmaking_view"}}),
      DBComponentGroup(
          {{"name", "flow"}, {"world_name", "Flow"}, {"component_type", "FlowSingleComponent"}}),
      Visibility({{"visible", bind("matchmaking.active && flow.has_active_children.Home && "
                                   "falsy(flow.active_states.Squads)")}}),
      widget({{"matchmaking", bind("matchmaking")}, {"can_leave", true}})({
          Anchor({{"hcenter", 0}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{PANEL_KEY, &panel};
}

}  // namespace ui::shared::matchmaking
