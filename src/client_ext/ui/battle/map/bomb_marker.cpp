/*
 * Builds a disc of size 15, tied to the item's source transform on the map, that shows only while
 * the item is shown with the PICK_UP hint; any other hint hides it.
 */
#include "client_ext/ui/battle/map/bomb_marker.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::map {

Node bomb_marker() {
  return control()({
      {"name", "bomb_marker"},
      Visibility({{"visible", bind("item.show && item.hint == BombMarkerHintType.PICK_UP")}}),
      Size({{"fixed", 15}}),
      MapMarker({{"object", bind("item.source_transform")}}),
      control()({
          Size({{"fixed", 15}}),
          ColorRadial({{"color", COLOR.BLACK_ALPHA_075}, {"segment_count", 36}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{BOMB_MARKER_KEY, &bomb_marker};
}  // namespace

}  // namespace ui::battle::map
