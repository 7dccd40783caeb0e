/*
 * Builds one level's row from two boxes of equal height, a stretching label and a square award.
 * The row reads the level as `item`, then rebinds `item` to the main award for the thumbnail below
 * it. It is registered by key for the repeater in the daily bonus block.
 */
#include "client_ext/ui/lobby/main/events_tile/daily_bonus_cell.hpp"

#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main::events_tile {

namespace {

// Side of the award square and height of the label box, which keeps the two level.
constexpr double kAwardBox = 50;
// Used both as the row's padding and as the inset inside each box, so the thumbnail gets 50 - 2 *
// 3 = 44 points a side.
constexpr double kInset = 3;

}  // namespace

// The claim test comes first, so a level with both flags set reads as claimable. The empty text at
// the end of the chain never shows, because the row is hidden when both flags are false. The
// award's context must stay on the inner control: the label and the row's visibility need `item`
// to be the level.
Node daily_bonus_cell() {
  return hbox({{"static_padding", kInset}, {"static_spacing", 2}})({
      {"name", "daily_bonus_cell"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      Visibility({{"visible", bind("item.mayBeClaimed || item.nextDay")}}),
      control()({
          {"name", "label_box"},
          Size({{"hfixed", 0}, {"vfixed", kAwardBox}}),
          LinearLayoutHint({{"grow", 1}}),
          dark_theme.content_bg(),
          text({{"text", bind(R"(if item.mayBeClaimed then tr("claim_button") )"
                              R"(else if item.nextDay then tr("tomorrow_title") else "")")},
                {"font", fonts.REGULAR}})({
              {"name", "label"},
              Anchor({{"fill", kInset}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
      control()({
          {"name", "award_box"},
          Size({{"fixed", kAwardBox}}),
          dark_theme.content_bg(),
          control()({
              {"name", "award"},
              Anchor({{"fill", kInset}}),
              DBContext({{"item", bind("item.mainAward")},
                         {"currency_amount_visible", true},
                         {"currency_container_thumbnail", false},
                         {"trim_weapon", false},
                         {"expose_to_children", true}}),
              awards::thumbnail::ThumbnailFactory({}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{DAILY_BONUS_CELL_KEY, &daily_bonus_cell};
}  // namespace

}  // namespace ui::lobby::main::events_tile
