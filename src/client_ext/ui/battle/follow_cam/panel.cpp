/*
 * Lays the follow camera's button out as a row: yellow line, camera picture, target name,
 * next-target picture, yellow line. A tap only emits NEXT_TARGET_ACTION to "BattleWorld"; the name
 * shown changes when the `follow_cam` context does.
 */
#include "client_ext/ui/battle/follow_cam/panel.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::follow_cam {

namespace {

// Only the width is fixed. The height comes from the anchors: 10 off both edges of the 40-point
// bar leaves a line of 20.
Node yellow_line() {
  return battle_color_rect({{"color", COLOR.YELLOW}})({
      Size({{"hfixed", 2}}),
      Anchor({{"top", 10}, {"bottom", 10}}),
  });
}

Node picture(std::string_view sprite, std::string_view name) {
  return texture_rect({{"sprite", sprite}, {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED}})({
      {"name", name},
      Size({{"content", 1}}),
      Anchor({{"vcenter", 0}}),
  });
}

}  // namespace

// The name has a fixed width of 0 and grows into what is left: 300 less two lines of 2 and four
// gaps of 10 is 256, less the two pictures.
Node panel(const Record&, const Site& site) {
  TraceScope frame(site);
  return button()({
      {"name", "follow_cam_panel"},
      EmitExternalAction({{"world_name", "BattleWorld"}, {"action", NEXT_TARGET_ACTION}}),
      HLinearLayout({{"static_spacing", 10}}),
      Size({{"hfixed", 300}, {"vfixed", 40}}),
      Anchor({{"hcenter", 0}, {"bottom", 10}}),
      BlurRect({{"color", Color(0.6, 0.6, 0.6, 1.0)}}),
      yellow_line(),
      picture(FOLLOW_CAM_ICON, "follow_cam_icon"),
      text({{"text", bind("follow_cam.target_name")},
            {"font", fonts.REGULAR_BOLD_BATTLE},
            {"color", COLOR.YELLOW},
            {"use_fastpath", true},
            {"material_path", MATERIALS.TEXTURE}})({
          {"name", "target_name"},
          Size({{"vfill", 1}, {"hfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      picture(FOLLOW_CAM_NEXT_ICON, "follow_cam_next_icon"),
      yellow_line(),
  });
}

}  // namespace ui::battle::follow_cam
