/*
 * Builds a thumbnail-and-title row from a look and from bindings on `item`, and registers the
 * version used in bundle cells. Other callers can change the row's name and caption.
 */
#include "shop/ui/offer_item_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shop {

// An omitted `caption` arrives as an empty Value, which fails the `present` test, so the text
// falls back to the bound title. A caption that is given replaces the title entirely.
Node offer_item_row(const OfferRowLook& look, std::string_view name, const Value& caption) {
  return hbox({{"static_spacing", look.spacing}})({
      {"name", name},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      texture_rect({{"sprite", bind("item.thumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "icon"},
          Size({{"hfixed", look.icon_width}, {"vfixed", look.icon_height}}),
          Anchor({{"vcenter", 0}}),
      }),
      text({{"text", present(caption) ? caption : bind("item.title")},
            {"font", look.font},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "text"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
  });
}

Node offer_item_cell() {
  return offer_item_row({5, 30, 30, fonts.REGULAR});
}

namespace {
const PrototypeRegistration registration{OFFER_ITEM_CELL_KEY, &offer_item_cell};
}  // namespace

}  // namespace ui::shop
