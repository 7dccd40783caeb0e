/*
 * Lays out a back button frame and a spacer in a row, and registers the builder under
 * TITLE_BACK_BUTTON_KEY. The two widths add up to D.SIDEMENU_WIDTH: the frame takes the menu's
 * width less the tile padding and the spacer gives that padding back, so both must change
 * together.
 */
#include "client_ext/ui/lobby/main/title_back_button.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/shared/back_button_proto.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

using dark::D;

// The box ignores layout and its left anchor of -150 carries the band 150 points past the frame's
// left edge without widening the row.
Node title_back_button() {
  return hbox()({
      {"name", "title_back"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      control()({
          {"name", "title_back_frame"},
          Size({{"hfixed", D.SIDEMENU_WIDTH - D.TILE_SIDEMENU_PADDING}, {"vfill", 1}}),
          dark::box()({
              IgnoreLayout(),
              Anchor({{"top", -1}, {"bottom", 0}, {"right", 0}, {"left", -150}}),
              color_rect({{"color", D.BOX_NORMAL_BG}})({
                  {"name", "back_band"},
                  Anchor({{"fill", D.BOX_BORDER_PADDING}}),
              }),
          }),
          back_button({{"safe_area", SafeAreaOperation.DISABLED}})({
              Focus({{"auto_focus", true}}),
              kind_root("KeyboardInput")(),
              EmitFlowEvent({{"name", "back"}}),
              EmitBackFlowEvent({{"name", "back"}}),
          }),
      }),
      hspacer({{"length", D.TILE_SIDEMENU_PADDING}}),
  });
}

namespace {
const PrototypeRegistration registration{TITLE_BACK_BUTTON_KEY, &title_back_button};
}  // namespace

}  // namespace ui::lobby::main
