#include "client_ext/ui/lobby/main/player_title_calibration_tile_cell.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

// A match not yet decided has no entry, or an empty one; an entry naming no known result reads
// the same way rather than leaving the mark without a colour.
Node player_title_calibration_tile_cell() {
  return color_rect({{"color", state_var("color")}})({
      {"name", "calibration_mark"},
      Size({{"hfixed", 15}, {"vfixed", 4}}),
      StateHolder({
          {"state",
           bind(R"(if item == "win" || item == "lose" || item == "tie" then item else "undef")")},
          StateList({
              {"win", StateEntry({{"color", rgba(0x6DC24FFF)}})},
              {"lose", StateEntry({{"color", rgba(0xBC2626FF)}})},
              {"tie", StateEntry({{"color", rgba(0xDF7528FF)}})},
              {"undef", StateEntry({{"color", rgba(0xC4C4C4FF)}})},
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{PLAYER_TITLE_CALIBRATION_TILE_CELL_KEY,
                                         &player_title_calibration_tile_cell};
}  // namespace

}  // namespace ui::lobby::main
