/*
 * Puts the lobby's upgrade cell on the blurred ground shared with the unlock cells. No child
 * factory is involved: `item.type` is passed on as data and does not select a prototype.
 */
#include "client_ext/ui/lobby/trophy_road/upgrades/auto.hpp"

#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/lobby/trophy_road/unlocks/auto.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::trophy_road {

Node upgrade_auto() {
  // The levels are formatted as text without decimals, so a `from` of 3.0 reads "3".
  return trophy_cell()({
      upgrade_cell({{"title", bind("item.title")},
                    {"from_level", bind(R"(format("{:.0f}", [item.from]))")},
                    {"to_level", bind(R"(format("{:.0f}", [item.to]))")},
                    {"type", bind("item.type")}})({
          {"name", "upgrade"},
          Size({{"fill", 1}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{UPGRADE_AUTO_KEY, &upgrade_auto};
}  // namespace

}  // namespace ui::lobby::trophy_road
