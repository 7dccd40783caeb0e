/*
 * Builds a self-contained lobby panel that brings its own `squad` context and shows or hides
 * itself through a binding.
 */
#include "client_ext/ui/lobby/social/open_squad_timer_panel.hpp"

#include "client_ext/ui/shared/timer/widget.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::social {

// The three tests must hold together: with `membersMax` 4, three members show the panel and a
// fourth hides it. The opened time is divided before being cut to an integer, so 61999
// milliseconds give 61 seconds. The visibility test also requires a squad that is not closed, so
// "stop" is chosen only while the panel is hidden.
Node open_squad_timer_panel() {
  return color_rect({{"color", rgba(0x222222FF)}})({
      {"name", "open_squad_timer"},
      Size({{"hfixed", 300}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}, {"top", 5}}),
      SafeAreaAnchor({{"top", SafeAreaOperation.SUM}}),
      DBJavaScriptContext({{"name", "squad"}, {"model_name", "squad_view"}}),
      Visibility({{"visible", bind("truthy(squad.inSquad) && !truthy(squad.closed) && "
                                   "squad.members.length < squad.membersMax")}}),
      shared::timer::widget(
          {{"icon", OPEN_SQUAD_TIMER_ICON},
           {"text", tr("squad_players_search")},
           {"time", bind("int(squad.openedTime / 1000)")},
           {"state", bind(R"(if !truthy(squad.closed) then "animate" else "stop")")},
           {"box_with_sidelines", true}})({
          Anchor({{"hcenter", 0}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{OPEN_SQUAD_TIMER_PANEL_KEY, &open_squad_timer_panel};
}  // namespace

}  // namespace ui::lobby::social
