/*
 * Turns the type of the event into a choice of prototype by composing one binding expression,
 * which the child factory evaluates to pick its child.
 */
#include "client_ext/ui/lobby/main/events_tile/events_cell_factory.hpp"

#include <string>

#include "client_ext/ui/lobby/main/events_tile/daily_bonus.hpp"
#include "client_ext/ui/lobby/main/events_tile/quests_event.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::main::events_tile {

// A new kind of event needs a branch here and a prototype registered under the key it names; until
// then it falls to the invisible one.
Node events_cell_factory(const Record&, const Site& site) {
  TraceScope frame(site);
  // Wraps a key as a call in the binding language, prototype("key"), without escaping, so a key
  // must not contain quotes.
  const auto proto = [](std::string_view key) { return "prototype(\"" + std::string(key) + "\")"; };
  const std::string chain = "if item.type == \"DailyBonus\" then " + proto(DAILY_BONUS_KEY) +
                            " else if item.type == \"QuestsEvent\" then " +
                            proto(QUESTS_EVENT_KEY) + " else " + proto("client_ext.ui.invisible");
  return control()({
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      DBChildFactory({{"prototype_expression", expr(chain)}}),
  });
}

}  // namespace ui::lobby::main::events_tile
