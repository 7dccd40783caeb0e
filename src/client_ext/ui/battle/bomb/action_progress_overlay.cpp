/*
 * Shows how far planting or defusing has come, from the context `bomb_info`. Both bars are built
 * by `bar` and share one place, each switched by its own flag, so the order of the calls decides
 * which lies on top.
 */
#include "client_ext/ui/battle/bomb/action_progress_overlay.hpp"

#include <string>
#include <string_view>

#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::bomb {

namespace {

// A white bar with the grey share `progress` from its left edge, while `action` is under way.
Node bar(std::string_view action, std::string_view progress) {
  // `action` names the flag and `progress` the share, both fields of `bomb_info`. A share of 0.25
  // gives a grey part 17.5 of the 70 points wide.
  return control()({
      {"name", std::string(action) + "_bar"},
      Size({{"hfixed", 70}, {"vfixed", 20}}),
      Visibility({{"visible", bind("bomb_info." + std::string(action))}}),
      color_rect({{"color", COLOR.WHITE}})({
          {"name", "bomb_action_progress_bg"},
          Size({{"hfixed", 70}, {"vfixed", 20}}),
          color_rect({{"color", COLOR.GRAY}})({
              {"name", "bomb_action_progress"},
              Size({{"hfill", bind("bomb_info." + std::string(progress))}, {"vfill", 1}}),
          }),
      }),
  });
}

}  // namespace

Node action_progress_overlay() {
  return control()({
      {"name", "bomb_action_progress"},
      Size({{"hfixed", 70}, {"vfixed", 20}}),
      Anchor({{"hcenter", 0}, {"vcenter", -80}}),
      DBComponentGroup({{"name", "bomb_info"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "BombInfoSingleComponent"}}),
      bar("planting", "bomb_planting_progress"),
      bar("defusing", "bomb_defusing_progress"),
  });
}

}  // namespace ui::battle::bomb
