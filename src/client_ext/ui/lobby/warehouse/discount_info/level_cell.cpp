/*
 * Builds one level column of the discount table, together with the price hint that opens above it.
 * The cell puts the table's selected level into its own data context, and the hint compares
 * `item.level` with it. A tap only emits the level number; the hint moves once
 * `discount_info.selectedLevel` changes. The hint holds one or two price blocks, each of which
 * repeats the currency cell over a price.
 */
#include "client_ext/ui/lobby/warehouse/discount_info/level_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/badge_discount.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/lobby/warehouse/discount_info/currency_cell.hpp"
#include "client_ext/ui/shared/item_state.hpp"
#include "client_ext/ui/shared/received_mark.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse::discount_info {

namespace {

constexpr Color kBackground{0.0, 0.0, 0.0, 0.3};
// Shared by the input switch, the info icon and, negated, the received mark, so that they cannot
// disagree. A level with `received` true and `upgrading` true still takes taps; with `upgrading`
// false it does not, and shows the received mark.
constexpr const char* kTakesTaps = "item.received == false || item.upgrading == true";

// A 150 x 85 block of one price: the black title bar and the price's lines under it.
Node price_block(std::string_view name, const Value& title, const Value& price,
                 const Value& visible = {}) {
  // Each block puts its own price into its context as `price`, so the same repeat expression
  // serves both the base and the discounted price. The title bar takes 24 of the 85 points and
  // leaves 61 for the lines, enough for two 24-point currency cells and their 2-point gap (50).
  return control()({
      {"name", std::string(name)},
      Size({{"hfixed", 150}, {"vfixed", 85}}),
      fifnn(visible, Visibility({{"visible", visible}})),
      DBContext({{"price", price}}),
      color_rect({{"color", COLOR.BLACK}})({
          {"name", "title_bar"},
          Size({{"hfill", 1}, {"vfixed", 24}}),
          Anchor({{"left", 0}, {"top", 0}}),
          text({{"text", title}, {"font", fonts.SMALL}, {"color", COLOR.WHITE}})({
              {"name", "title"},
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
          }),
      }),
      control()({
          {"name", "lines_area"},
          Anchor({{"left", 0}, {"right", 0}, {"top", 24}, {"bottom", 0}}),
          vbox({{"static_spacing", 2}})({
              {"name", "lines"},
              Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
              Anchor({{"center", 0}}),
              DBForEach({{"expression", expr("price")}, {"prototype_key", CURRENCY_CELL_KEY}}),
          }),
      }),
  });
}

Node price_hint() {
  // The bottom anchor equals the cell's height, so the hint's lower edge, the arrow's side, sits
  // on the cell's top edge. It relies on `selected_level` from the context set in level_cell() and
  // so has to be built inside that cell. The row is 150 points wide without a discount and 150 + 1
  // + 150 = 301 with one; the white background ignores the layout so that it adds nothing to that
  // sum.
  return vbox()({
      {"name", "level_hint"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"hcenter", 0}, {"bottom", LEVEL_CELL_HEIGHT}}),
      Visibility({{"visible", bind("item.level == selected_level")}}),
      hbox()({
          {"name", "prices"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          color_rect({{"color", COLOR.WHITE}})(
              {{"name", "bg"}, Size({{"fill", 1}}), IgnoreLayout()}),
          price_block("base_block",
                      bind(R"(if truthy(item.hasDiscount) then tr("upgrade_price_before_title") )"
                           R"(else tr("upgrade_price_title"))"),
                      bind("item.priceBase")),
          color_rect({{"color", COLOR.GRAY}})({
              {"name", "separator"},
              Size({{"hfixed", 1}, {"vfill", 1}}),
              Visibility({{"visible", bind("truthy(item.hasDiscount)")}}),
          }),
          price_block("discount_block", bind(R"(tr("upgrade_price_after_title"))"),
                      bind("item.priceWithDiscount"), bind("truthy(item.hasDiscount)")),
      }),
      texture_rect({{"sprite", VPOPUP_ARROWS}, {"frame", 1}, {"color", COLOR.WHITE}})({
          {"name", "arrow"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
      }),
  });
}

}  // namespace

Node level_cell() {
  // The info icon and the received mark share one place, 5 from the top and centred, which works
  // because their conditions are exact opposites. The brackets in the negated binding matter:
  // without them `!` would apply to the first comparison alone, and a level under upgrade would
  // show both. The lock depends on `item.blocked` alone and does not stop taps by itself.
  return button()({
      {"name", "level_cell"},
      AutotestTag(bind(R"(format("level_{}", [item.level]))")),
      Size({{"hfixed", LEVEL_CELL_WIDTH}, {"vfixed", LEVEL_CELL_HEIGHT}}),
      DBContext({{"selected_level", bind("discount_info.selectedLevel")}}),
      kind_root("InputSwitch")({{"enabled", bind(kTakesTaps)}}),
      EmitFlowEvent({{"name", SELECT_LEVEL_EVENT}, {"data", bind("item.level")}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      color_rect({{"color", kBackground}})({
          {"name", "bg"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
      }),
      texture_rect({{"sprite", INFO_ICON_SPRITE}, {"color", COLOR.WHITE_ALPHA_05}})({
          {"name", "info_icon"},
          Size({{"content", 1}}),
          Anchor({{"top", 5}, {"hcenter", 0}}),
          Visibility({{"visible", bind(kTakesTaps)}}),
      }),
      color_rect({{"color", COLOR.WHITE}})({
          {"name", "top_bar"},
          Size({{"hfill", 1}, {"vfixed", 3}}),
          Anchor({{"left", 0}, {"top", 0}}),
      }),
      control()({
          {"name", "level_mark"},
          Size({{"max_child", 1}}),
          Anchor({{"hcenter", 0}, {"vcenter", 1}}),
          item_state({{"level", bind("item.level")}}),
      }),
      badge_discount(
          {{"free", bind("truthy(item.isFree)")}, {"visible", bind("truthy(item.hasDiscount)")}})({
          Anchor({{"top", 0}, {"right", 0}}),
      }),
      received_mark()({})({
          Anchor({{"top", 5}, {"hcenter", 0}}),
          Visibility({{"visible", bind(std::string("!(") + kTakesTaps + ")")}}),
      }),
      texture_rect({{"sprite", LOCK_ICON_SPRITE}})({
          {"name", "lock_icon"},
          Size({{"content", 1}}),
          Anchor({{"bottom", 4}, {"hcenter", 0}}),
          Visibility({{"visible", bind("truthy(item.blocked)")}}),
      }),
      price_hint(),
  });
}

namespace {
// The levels row of the discount table names this same key as its prototype.
const PrototypeRegistration registration{LEVEL_CELL_KEY, &level_cell};
}  // namespace

}  // namespace ui::lobby::warehouse::discount_info
