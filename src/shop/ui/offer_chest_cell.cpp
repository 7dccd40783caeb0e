/*
 * Builds the chest row from a look and from bindings on `item`, and registers the version used in
 * bundle cells. The text and the row are separate functions, so either can be reused with another
 * look.
 */
#include "shop/ui/offer_chest_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shop {

// A count of 3 with the title "Chest" gives "3 Chest"; a count of 1 gives "Chest".
Value offer_chest_text() {
  return bind(R"(if item.count > 1 then format("{} {}", [int(item.count), item.title]) )"
              R"(else item.title)");
}

Node offer_chest_row(const OfferRowLook& look) {
  // Any other `robotChest` gets an empty sprite path, but the icon's box keeps its fixed size, so
  // the text stays in the same place.
  return hbox({{"static_spacing", look.spacing}})({
      {"name", "chest_cell"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      texture_rect({{"sprite", bind(R"(if item.robotChest == "elite" then )"
                                    R"("/client_ext/sprites/shared/chest_elite.sprite" )"
                                    R"(else if item.robotChest == "basic" then )"
                                    R"("/client_ext/sprites/shared/chest_basic.sprite" else "")")},
                    {"draw_mode", DrawMode.FIT}})({
          {"name", "icon"},
          Size({{"hfixed", look.icon_width}, {"vfixed", look.icon_height}}),
          Anchor({{"vcenter", 0}}),
      }),
      text({{"text", offer_chest_text()},
            {"font", look.font},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "text"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
  });
}

Node offer_chest_cell() {
  return offer_chest_row({5, 30, 30, fonts.REGULAR});
}

namespace {
const PrototypeRegistration registration{OFFER_CHEST_CELL_KEY, &offer_chest_cell};
}  // namespace

}  // namespace ui::shop
