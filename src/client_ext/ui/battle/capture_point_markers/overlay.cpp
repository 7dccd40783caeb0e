/*
 * Lays out a control that makes one marker per entry of the `capture_points` group through the
 * marker's prototype key and tints all of them with a single state-driven colour.
 */
#include "client_ext/ui/battle/capture_point_markers/overlay.hpp"

#include "client_ext/ui/battle/capture_point_markers/marker.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::capture_point_markers {

Node overlay() {
  // The holder's `tint` feeds the Colorize on the same control, and INHERIT carries it to the
  // markers, so they need no scope test of their own. The scoped alpha byte 0x40 is 64 of 255,
  // about a quarter.
  return control()({
      {"name", "capture_points"},
      Anchor({{"fill", 0}}),
      DBComponentGroup({{"name", "aim"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "AimHudSingleComponent"}}),
      StateHolder({
          {"state", bind("if aim.draw_scope_overlay then \"scoped\" else \"clear\"")},
          StateList({
              {"scoped", StateEntry({{"tint", rgba(0xFFFFFF40)}})},
              {"clear", StateEntry({{"tint", rgba(0xFFFFFFFF)}})},
          }),
      }),
      Colorize({{"color", state_var("tint")}, {"color_inherit", ColorInherit.INHERIT}}),
      DBComponentGroup({{"name", "capture_points"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "CapturePointMarkerComponent"}}),
      DBForEach({{"expression", expr("capture_points")},
                 {"prototype_key", MARKER_KEY},
                 {"recycle_controls", true},
                 {"preload_controls_count", 3}}),
  });
}

}  // namespace ui::battle::capture_point_markers
