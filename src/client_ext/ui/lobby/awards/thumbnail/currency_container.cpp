/*
 * Builds a column from two controls, the pack picture and the amount text, and ties the builder to
 * the key that ThumbnailFactory's expression names for a "Currency" while
 * `currency_container_thumbnail` is truthy. The amount text comes from `currency_amount()`, shared
 * with the plain currency picture.
 */
#include "client_ext/ui/lobby/awards/thumbnail/currency_container.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/currency.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

Node currency_container_thumbnail() {
  // The picture has a fixed height of 0 and grows by 1, so its height comes wholly from what the
  // amount and the 5 of spacing leave: with an amount 20 high in a host 100 high, it gets 75.
  return vbox({{"static_spacing", 5}})({
      {"name", "currency_container_thumbnail"},
      Size({{"fill", 1}}),
      texture_rect({{"sprite", bind("item.thumbnailPath")},
                    {"draw_mode", DrawMode.FIT},
                    {"color_inherit", ColorInherit.MULTIPLY}})({
          {"name", "thumbnail"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
      }),
      text({{"text", currency_amount()}, {"font", fonts.H3}})({
          {"name", "amount"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
          Visibility({{"visible", bind("truthy(currency_amount_visible)")}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{CURRENCY_CONTAINER_KEY, &currency_container_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail
