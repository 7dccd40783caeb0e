/*
 * Stacks a title line and a progress bar over a background stripe for one quest. The bar's length,
 * its fill and the check mark are separate bindings on the same `item.progress`, so no state is
 * kept here. The quests event block repeats this row by key.
 */
#include "client_ext/ui/lobby/main/events_tile/quest_cell.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/item_state.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main::events_tile {

namespace {

// Full width less the tile's left padding on both sides, centred.
Record inset_row() {
  // The negative addition takes one padding off each side: with a padding of 10, a parent 300 wide
  // would give a row of 280.
  return {Size({{"hfill", 1}, {"happend", -2 * D.TILE_LEFT_PADDING}, {"vmax_child", 1}}),
          Anchor({{"hcenter", 0}})};
}

}  // namespace

Node quest_cell() {
  return vbox({{"static_padding", 8}, {"static_spacing", 10}})({
      {"name", "quest_cell"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      dark_theme.box_vertical_content_bg({{"left", 1}, {"right", 1}})({IgnoreLayout()}),
      hbox({{"static_spacing", 10}})({
          {"name", "line"},
          inset_row(),
          text({{"text", bind("item.title")}, {"font", fonts.SMALL}, {"color", D.SECTION_CONTENT}})(
              {
                  {"name", "title"},
                  Size({{"hfixed", 0}, {"vcontent", 1}}),
                  LinearLayoutHint({{"grow", 1}}),
                  Anchor({{"vcenter", 0}}),
              }),
          item_state({{"checked", true}, {"scale", 0.6}})({
              {"name", "done"},
              Anchor({{"vcenter", 0}}),
              Visibility({{"visible", bind("item.progress >= 1")}}),
          }),
      }),
      dark_theme.progress_bar({{"progress_color", D.ACCENT_BRIGHT},
                               {"progress", bind("item.progress")},
                               {"has_progress", bind("item.progress > 0.01")}})({
          {"name", "progress"},
          inset_row(),
      }),
  });
}

namespace {
const PrototypeRegistration registration{QUEST_CELL_KEY, &quest_cell};
}  // namespace

}  // namespace ui::lobby::main::events_tile
