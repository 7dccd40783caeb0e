/*
 * Wraps a repeater over the event's levels in a button, and is itself picked by key from the
 * events tile's body.
 */
#include "client_ext/ui/lobby/main/events_tile/daily_bonus.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/lobby/main/events_tile/daily_bonus_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main::events_tile {

// `item` changes meaning on the way down: the tap's data reads the event's name, while inside the
// repeated rows `item` is a level. Levels that are neither claimable nor next are still repeated,
// and the row hides itself.
Node daily_bonus() {
  return button()({
      {"name", "daily_bonus"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      VLinearLayout({{"static_spacing", D.BOX_CONTENT_SPACING}}),
      EmitFlowEvent({{"name", "lobby.events.daily_bonus"}, {"data", bind("item.name")}}),
      vbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
          {"name", "levels"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          DBForEach({{"expression", expr("item.levels")}, {"prototype_key", DAILY_BONUS_CELL_KEY}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{DAILY_BONUS_KEY, &daily_bonus};
}  // namespace

}  // namespace ui::lobby::main::events_tile
