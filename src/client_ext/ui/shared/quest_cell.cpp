/*
 * Builds the control tree of one quest cell and registers its builder by key, so that a repeater
 * can instantiate it. The builder takes no arguments: what a cell shows comes from bindings on
 * `item`, and nothing here is rebuilt when the quest changes. The row helpers are stacked in a
 * column, and the completion sign is laid over that column as a sibling. Visibility bindings on
 * `item.nextRestoreTime` switch the cell between its two looks.
 */
#include "client_ext/ui/shared/quest_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/shared/quest_part_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shared {

namespace {

// White at half opacity, shared by the title, the award label, the hourglass and the time text.
constexpr Color kDim(1, 1, 1, 0.5);

Node title() {
  return text({{"text", bind("item.title")}, {"font", fonts.REGULAR}})({
      {"name", "title"},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
      Colorize({{"color", kDim}}),
  });
}

// Hidden only when both tests fail, that is, when `hideAward` is truthy and a renewal is pending.
// With `hideAward` true and no `nextRestoreTime`, the second test still keeps the line visible.
Node award_line() {
  return hbox({{"static_spacing", 5}})({
      {"name", "award"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      Visibility({{"visible", bind("falsy(hideAward) || falsy(item.nextRestoreTime)")}}),
      text({{"text", bind(R"(tr("quest_award"))")}, {"font", fonts.REGULAR}})({
          {"name", "award_label"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
          Colorize({{"color", kDim}}),
      }),
      currency({{"currency", bind("item.award.currency")}})({Anchor({{"vcenter", 0}})}),
  });
}

// Inside the repeater `item` means the part, so the quest is republished as `view` first. Without
// `expose_to_children` the part cells could not read `view.award.amount`. The row's own visibility
// and repeater expression use `view` too.
Node parts_row() {
  return hbox({{"static_spacing", 5}, {"static_padding", 10}})({
      {"name", "parts"},
      AutotestTag("quest_states"),
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      DBContext({{"view", bind("item")}, {"expose_to_children", true}}),
      Visibility({{"visible", bind("falsy(view.nextRestoreTime)")}}),
      DBForEach({{"expression", expr("view.parts")}, {"prototype_key", QUEST_PART_CELL_KEY}}),
  });
}

// Its condition is the exact opposite of the one in `parts_row`, so the two rows never show
// together.
Node timer() {
  return hbox({{"static_spacing", 5}})({
      {"name", "timer"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 1}}),
      Visibility({{"visible", bind("truthy(item.nextRestoreTime)")}}),
      texture_rect({{"sprite", HOURGLASS_SPRITE}, {"color", kDim}})({
          {"name", "hourglass"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      text({{"text", bind("item.timeLeftStr")}, {"font", font_spec(FACE_SET_REGULAR, 17)}})({
          {"name", "time_left"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
          Colorize({{"color", kDim}}),
      }),
  });
}

}  // namespace

Node quest_cell() {
  // As wide as the host's list and as high as its rows; a host that makes the cell higher gets
  // the rows centred by the column's dynamic padding.
  return control()({
      {"name", "quest_cell"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      vbox({{"static_spacing", 10}, {"dynamic_padding", true}})({
          {"name", "quest"},
          AutotestTag("missions"),
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          title(),
          award_line(),
          parts_row(),
          timer(),
      }),
      texture_rect({{"sprite", QUEST_COMPLETE_SPRITE}})({
          {"name", "completed"},
          Size({{"content", 1}}),
          Anchor({{"right", 4}, {"top", 4}}),
          Visibility({{"visible", bind("truthy(item.nextRestoreTime)")}}),
      }),
  });
}

namespace {
// Registers the builder during static initialisation. The anonymous namespace lets other files use
// the same object name.
const PrototypeRegistration registration{QUEST_CELL_KEY, &quest_cell};
}

}  // namespace ui::shared
