#include "client_ext/ui/lobby/main/marker.hpp"

#include <string>

#include "client_ext/ui/lobby/main/empty_marker.hpp"
#include "client_ext/ui/lobby/main/player_marker.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

Node marker() {
  return control()({
      {"name", "character_marker"},
      Size({{"max_child", 1}}),
      AutotestTag(bind(R"(format("character_{}", [key]))")),
      WorldMarker({{"transform", bind("item.markerTransform")}, {"world", LOBBY_SCENE_WORLD}}),
      control()({
          {"name", "character_marker_content"},
          Size({{"max_child", 1}}),
          // Its centre at the marker's centre, whichever way the member marker below is shifted.
          Pivot({{"value", 0.5}, {"respect_in_layout", true}}),
          Position({{"units", PositionUnits.PERCENT}, {"value", 0.5}}),
          Scale({{"value", 1}}),
          // The member markers below read the slot's member as their `item`.
          DBContext(
              {{"item", bind("item.member")}, {"key", bind("key")}, {"expose_to_children", true}}),
          DBChildFactory(
              {{"prototype_expression",
                expr("prototype(if present(item) then \"" + std::string(PLAYER_MARKER_KEY) +
                     "\" else \"" + std::string(EMPTY_MARKER_KEY) + "\")")}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{MARKER_KEY, &marker};
}  // namespace

}  // namespace ui::lobby::main
