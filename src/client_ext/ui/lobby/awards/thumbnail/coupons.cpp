/*
 * Prints an award's value on its coupon picture and registers the builder under COUPONS_KEY. The
 * text is a child of the scaled picture, so both shrink and grow together.
 */
#include "client_ext/ui/lobby/awards/thumbnail/coupons.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

Node coupons_thumbnail() {
  // The text's centre is placed by fractions of the picture, 0.185 of its width and 0.65 of its
  // height: on a picture of 200 x 100 that is 37 and 65.
  return control()({
      {"name", "coupons_thumbnail"},
      Size({{"fill", 1}}),
      texture_rect({{"sprite", bind("item.thumbnailPath")}})({
          {"name", "coupon"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          kind_root("ScaleToFit")({{"mode", ScaleToFitMode.FIT}}),
          text({{"text", bind(R"(format("{:.0fn}", item.value))")},
                {"font", fonts.SMALL_BOLD},
                {"color", rgba(0xFDE700FF)}})({
              {"name", "value"},
              Size({{"content", 1}}),
              Position({{"hparent", 0.185},
                        {"x_anchor", PositionAnchor.CENTER},
                        {"vparent", 0.65},
                        {"y_anchor", PositionAnchor.CENTER}}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{COUPONS_KEY, &coupons_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail
