/*
 * Maps a game mode record onto the shared game mode cell and registers the builder under
 * GAME_MODE_KEY. The builder takes no arguments: title, received flag and picture are expressions
 * resolved against the `item` in scope.
 */
#include "client_ext/ui/lobby/awards/game_mode.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node game_mode_award() {
  return lobby::game_mode_cell({{"title", bind("item.title")},
                                {"received", bind("item.received")},
                                {"thumbnail_sprite", bind("item.thumbnailPath")}})({
      {"name", "game_mode_cell"},
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{GAME_MODE_KEY, &game_mode_award};
}  // namespace

}  // namespace ui::lobby::awards
