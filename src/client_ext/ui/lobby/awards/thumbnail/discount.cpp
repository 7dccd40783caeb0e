/*
 * Layers the discounted item's picture and a line of text over a certificate that fills the host.
 * The inner picture comes from `item_picture()`, which the generic thumbnail uses too, so a change
 * to its place there moves it here as well.
 */
#include "client_ext/ui/lobby/awards/thumbnail/discount.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/generic.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

Node discount_thumbnail() {
  // The title's top at 0.76 is set against the item picture, which runs from 0.18 to 0.18 + 0.55 =
  // 0.73 of the height. In a host 100 high the picture ends at 73 and the title starts at 76.
  return texture_rect({{"sprite", bind("item.thumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
      {"name", "thumbnail"},
      Size({{"fill", 1}}),
      item_picture(),
      text({{"text", bind("item.itemView.holderTitle")},
            {"font", fonts.SMALL},
            {"color", COLOR.WHITE}})({
          {"name", "holder_title"},
          Size({{"content", 1}}),
          Position({{"hparent", 0.5},
                    {"x_anchor", PositionAnchor.CENTER},
                    {"vparent", 0.76},
                    {"y_anchor", PositionAnchor.LEADING}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{DISCOUNT_KEY, &discount_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail
