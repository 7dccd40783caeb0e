/*
 * Maps one repeater item onto the cells of the shared table row through live bindings, turning
 * three flags into words, and registers the builder for use by key.
 */
#include "client_ext/ui/battle/stats/player_row.hpp"

#include "client_ext/ui/battle/stats/row.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::stats {

Node player_row() {
  // The prop names must match the row's cell table, which is what picks them out.
  return stats_dialog_row({
      {"place", bind("item.place")},
      {"name", bind("item.player_name")},
      {"online", bind(R"(if item.is_connected then "on" else "off")")},
      {"afk", bind(R"(if item.is_afk then "afk" else "playing")")},
      {"alive", bind(R"(if item.is_alive then "alive" else "dead")")},
      {"deaths", bind("item.deaths")},
      {"kills", bind("item.kills")},
      {"exp", bind("item.experience")},
  });
}

namespace {
const PrototypeRegistration registration{PLAYER_ROW_KEY, &player_row};
}

}  // namespace ui::battle::stats
