/*
 * Builds the enlarged cell for the point the player is capturing and offers it both as a
 * registered prototype and as a direct call. One state, derived from `item`, drives a colour
 * variable that tints the cell. The progress square takes only the alpha of that tint, so it fades
 * without changing hue, while the label overrides it. Size and colours of the square start from
 * the same settings as the ordinary capture point.
 */
#include "client_ext/ui/battle/info/active_capture_point.hpp"

#include <string>

#include "client_ext/ui/battle/capture_point_progress.hpp"
#include "client_ext/ui/battle/info/capture_point.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

namespace {

// Needs `item` in scope. The one declared transition runs from "normal" to "blinking", and
// "previous_state" gives a point that is already contested a state to start from. The square is
// 1.25 times the panel size, so 40 would become 50.
Node active_capture_point_prototype() {
  return vbox({{"static_spacing", 5}})({
      {"name", "active_capture_point"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Visibility({{"visible", bind("item.is_being_captured_by_player && item.visible")}}),
      StateHolder({
          {"state", bind("if item.contesting && item.is_being_captured_by_player then "
                         "\"blinking\" else \"normal\"")},
          {"previous_state", "normal"},
          StateList({
              {"normal", StateEntry({{"blinking_color", COLOR.WHITE}})},
              {"blinking", StateEntry({{"blinking_color", COLOR.TRANSPARENT}})},
              StateTransition({{"from", "normal"},
                               {"to", "blinking"},
                               {"animation", std::string(CAPTURE_POINT_BLINKING_ANIMATION)}}),
          }),
      }),
      Colorize({{"color", state_var("blinking_color")}}),
      capture_point_progress(capture_point_square_props(true))({
          Size({{"fixed", 1.25 * S.SCORES_PANEL.CAPTURE_POINT_SIZE}}),
          Anchor({{"hcenter", 0}}),
          Colorize({{"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      }),
      text({{"text", tr("capture_point_contesting_label")},
            {"font", fonts.REGULAR_BATTLE},
            // Its own white, so that overwriting the cell's tint keeps it steady.
            {"color", COLOR.WHITE},
            {"color_inherit", ColorInherit.OVERWRITE},
            {"use_fastpath", true},
            {"material_path", MATERIALS.TEXTURE},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "contesting_label"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
          Visibility({{"visible", bind("item.contesting")}}),
      }),
  });
}

const PrototypeRegistration registration{ACTIVE_CAPTURE_POINT_KEY, &active_capture_point_prototype};

}  // namespace

// Gives C++ callers the same tree that the registry key yields.
Node active_capture_point() {
  return active_capture_point_prototype();
}

}  // namespace ui::battle::info
