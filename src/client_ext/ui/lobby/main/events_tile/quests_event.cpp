/*
 * Wraps a repeater over the event's top quests in a button, and is itself picked by key from the
 * events tile's body.
 */
#include "client_ext/ui/lobby/main/events_tile/quests_event.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/lobby/main/events_tile/quest_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main::events_tile {

// The data has the same shape as the one the tile sends for a quests event, so a tap on either
// opens the page alike. It is bound outside the repeater, where `item` is still the event.
Node quests_event() {
  return button()({
      {"name", "quests_event"},
      AutotestTag("quests"),
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      VLinearLayout({{"static_spacing", D.BOX_CONTENT_SPACING}}),
      EmitFlowEvent({{"name", "lobby.events"}, {"data", bind("{eventName: item.name}")}}),
      vbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
          {"name", "quests"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          DBForEach({{"expression", expr("item.topQuests")}, {"prototype_key", QUEST_CELL_KEY}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{QUESTS_EVENT_KEY, &quests_event};
}  // namespace

}  // namespace ui::lobby::main::events_tile
