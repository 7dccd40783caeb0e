/*
 * Builds one segment of a quest's progress row and registers it for the repeater in the quest
 * cell. A state holder turns `item.done` into a sprite and a colour, which the bar and the amount
 * below it read as state variables, so both change together.
 */
#include "client_ext/ui/shared/quest_part_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shared {

// A fixed width of 0 with `grow` 1 makes the segments share the row equally: three parts each get
// a third of what spacing and padding leave. The amount comes from the quest through `view`, so
// each segment shows the same number.
Node quest_part_cell() {
  return vbox({{"static_spacing", 5}})({
      {"name", "quest_part_cell"},
      AutotestTag("quest_state"),
      Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
      LinearLayoutHint({{"grow", 1}}),
      StateHolder({
          {"state", bind(R"(if item.done then "done" else "normal")")},
          StateList({
              {"normal",
               StateEntry({{"sprite", PART_NORMAL_SPRITE}, {"color", Color(1, 1, 1, 0.5)}})},
              {"done", StateEntry({{"sprite", PART_DONE_SPRITE}, {"color", COLOR.YELLOW}})},
          }),
      }),
      texture_nine_patch_rect({{"sprite", state_var("sprite")},
                               {"color", state_var("color")},
                               {"tile_mode", NinePatchTileMode.STRETCH},
                               {"left_cap", 3},
                               {"right_cap", 3}})({
          {"name", "segment"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
      }),
      text({{"text", bind(R"(format("{:.0fn}", [view.award.amount]))")},
            {"font", fonts.SMALL},
            {"color", state_var("color")}})({
          {"name", "amount"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{QUEST_PART_CELL_KEY, &quest_part_cell};
}

}  // namespace ui::shared
