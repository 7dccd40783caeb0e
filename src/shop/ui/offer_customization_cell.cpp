/*
 * Builds the skin row from a look and from bindings on `item`, and registers the version used in
 * bundle cells. The icon is the same for every skin; only the text depends on the record.
 */
#include "shop/ui/offer_customization_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shop {

// With the holder "Scout" and the title "Red", a "Customization" record reads "Scout Red", and a
// record of another type reads "Red".
Value offer_skin_text() {
  return bind(R"(if item.type == "Customization" then format("{} {}", [item.holderTitle, )"
              R"(item.title]) else item.title)");
}

Node offer_customization_row(const OfferRowLook& look) {
  return hbox({{"static_spacing", look.spacing}})({
      {"name", "customization_cell"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      texture_rect({{"sprite", SKIN_ICON_SPRITE}, {"draw_mode", DrawMode.FIT}})({
          {"name", "icon"},
          Size({{"hfixed", look.icon_width}, {"vfixed", look.icon_height}}),
          Anchor({{"vcenter", 0}}),
      }),
      text({{"text", offer_skin_text()},
            {"font", look.font},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "text"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
  });
}

Node offer_customization_cell() {
  // The values follow the field order of `OfferRowLook`: spacing, icon width, icon height, font.
  return offer_customization_row({5, 30, 20, fonts.REGULAR});
}

namespace {
const PrototypeRegistration registration{OFFER_CUSTOMIZATION_CELL_KEY, &offer_customization_cell};
}  // namespace

}  // namespace ui::shop
