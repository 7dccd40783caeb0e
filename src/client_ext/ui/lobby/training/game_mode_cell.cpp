/*
 * Fills the shared training cell with a game mode's box, picture and caption, and registers the
 * builder by key. The shared cell supplies the tap event and the line breaks.
 */
#include "client_ext/ui/lobby/training/game_mode_cell.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/lobby/training/cells.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::training {

using dark::D;

// The box and the fill ignore layout, so they take no height from the column. `picture_area` has a
// fixed height of 0 plus a layout hint, so it stretches over what the caption and the 15-point
// spacer leave of the 150.
Node game_mode_cell() {
  return cells::cell(TOGGLE_GAME_MODE_EVENT, 250, 3)({
      {"name", "game_mode_cell"},
      VLinearLayout(),
      dark_theme.box()({IgnoreLayout(), Size({{"fill", 1}})}),
      color_rect({{"color", D.BOX_BRIGHT_BG}})({
          {"name", "fill"},
          IgnoreLayout(),
          Anchor({{"fill", D.BOX_BORDER_PADDING}}),
      }),
      control()({
          {"name", "picture_area"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint(),
          texture_rect({{"sprite", bind("item.thumbnailPath")}})({
              {"name", "picture"},
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
          }),
      }),
      cells::caption()({
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Anchor({{"left", 10}, {"right", 10}}),
      }),
      vspacer({{"length", 15}}),
  });
}

namespace {
const PrototypeRegistration registration{GAME_MODE_CELL_KEY, &game_mode_cell};
}  // namespace

}  // namespace ui::lobby::training
