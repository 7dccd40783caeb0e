/*
 * Draws the record's own picture with the inner item's picture as its child. The factory falls
 * back to this builder for kinds it does not name.
 */
#include "client_ext/ui/lobby/awards/thumbnail/generic.hpp"

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

// The fractions are of the parent, so that parent must fill the host, as both callers' do. Centred
// at 0.5 with a width of 0.6, the picture spans 20 % to 80 % across.
Node item_picture() {
  return texture_rect(
      {{"sprite", bind("item.itemView.thumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
      {"name", "item_thumbnail"},
      Size({{"hfill", 0.6}, {"vfill", 0.55}}),
      Position({{"hparent", 0.5},
                {"x_anchor", PositionAnchor.CENTER},
                {"vparent", 0.18},
                {"y_anchor", PositionAnchor.LEADING}}),
  });
}

Node generic_thumbnail() {
  // No holder field is passed, so the trim depends on the kind "Weapon" alone.
  return texture_rect({{"sprite", bind("item.thumbnailPath")},
                       {"draw_mode", DrawMode.FIT},
                       {"trim", weapon_trim("item.type")}})({
      {"name", "thumbnail"},
      Size({{"fill", 1}}),
      item_picture(),
  });
}

namespace {
const PrototypeRegistration registration{GENERIC_KEY, &generic_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail
