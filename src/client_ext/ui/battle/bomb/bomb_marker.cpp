/*
 * Builds a marker that follows its bomb through `item_world_marker` and stacks a disc and a hint
 * text in a column. `item.show` switches the whole marker, and `item.hint` chooses the translated
 * text. The prototype is registered under its key, by which the markers overlay repeats it.
 */
#include "client_ext/ui/battle/bomb/bomb_marker.hpp"

#include "client_ext/ui/battle/shared/item_world_marker.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::bomb {

// The hint falls through its three known values to the "error" text, so a new hint type needs its
// own branch here. The control is only as large as its largest child, so its central pivot follows
// the size of the column.
Node bomb_marker() {
  return control()({
      {"name", "bomb_marker"},
      Size({{"max_child", 1}}),
      // The defaults: no scale, the pivot at the centre, no position rule.
      Scale(),
      Pivot({{"pivot", Vec2{0.5, 0.5}}}),
      Position(),
      Visibility({{"visible", bind("item.show")}}),
      item_world_marker(),
      vbox()({
          {"name", "bomb_marker_column"},
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          control()({
              {"name", "bomb_disc"},
              Size({{"fixed", 30}}),
              Anchor({{"hcenter", 0}}),
              ColorRadial({{"color", COLOR.BLACK_ALPHA_075}}),
          }),
          text({{"text",
                 bind("if item.hint == BombMarkerHintType.DEFEND then tr(\"bomb_marker_defend\") "
                      "else if item.hint == BombMarkerHintType.PICK_UP "
                      "then tr(\"bomb_marker_pick_up\") "
                      "else if item.hint == BombMarkerHintType.DEFUSE "
                      "then tr(\"bomb_marker_defuse\") else tr(\"error\")")},
                {"font", fonts.REGULAR},
                {"color", COLOR.WHITE}})({
              {"name", "bomb_hint"},
              Size({{"content", 1}}),
              Anchor({{"hcenter", 0}, {"vcenter", 0}, {"top", 40}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{BOMB_MARKER_KEY, &bomb_marker};
}

}  // namespace ui::battle::bomb
