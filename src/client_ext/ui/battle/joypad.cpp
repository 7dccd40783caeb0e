/*
 * Joins the virtual joystick, the tutorial hint and the joypad's picture in one holder. The
 * joystick's limits and the picture's size both come from live HUD layout values, so a change of
 * layout reaches the control and its picture together.
 */
#include "client_ext/ui/battle/joypad.hpp"

#include <string>

#include "client_ext/ui/battle/hud_layout.hpp"
#include "client_ext/ui/battle/joypad_visual.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/tutorial_hud.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle {

namespace {

// `descr("joypad_dead_zone_radius")` binds `hud.layout_descr.joypad_dead_zone_radius`, so the
// field must be spelled as in the layout description.
Value descr(const char* field) {
  return bind(std::string("hud.layout_descr.") + field);
}

}  // namespace

const Node& joypad_visual_prototype() {
  return load_prototype(JOYPAD_VISUAL_KEY);
}

Node joypad(const Record& props, const Site& site) {
  TraceScope frame(site);
  // This is expression text, evaluated later, and not a length. It is multiplied as it stands
  // below, so it has to read as a single operand. For a diameter of 200 and a relative position of
  // 30, the sprint lock radius is 200 * 0.5 + 30 = 130.
  const std::string diameter = hud_layout::diam_text("joypad");
  return control()({
      {"name", "joypad holder"},
      kind_root("PointerInput")(),
      kind_root("VirtualJoystick")({
          {"world_name", "BattleWorld"},
          {"dead_zone_radius", descr("joypad_dead_zone_radius")},
          {"dead_sector_angle", descr("joypad_dead_sector_angle")},
          {"sneak_radius", 0},
          {"sprint_radius", bind(diameter + " * 0.0")},
          {"sprint_sector_angle", descr("joypad_sprint_sector_angle")},
          {"sprint_lock_radius",
           bind(diameter + " * 0.5 + hud.layout_state.sprint_lock_relative_pos")},
          {"sprint_lock_sector_angle", descr("joypad_sprint_lock_sector_angle")},
          {"sprint_locking_time", descr("joypad_sprint_locking_time")},
          {"move_action", "move"},
          {"move_mode_action", "sprint"},
      }),
      hud_hint({{"text", bind(R"(tr("tutor_control_part1"))")},
                {"offset", 10},
                {"state", bind(battle_hint_state_rule("joy"))}})({
          hud_layout::position("joypad"),
          Size({{"children_sum", 1}}),
          joypad_visual_prototype()({
              Size(
                  {{"hfixed", hud_layout::diam("joypad")}, {"vfixed", hud_layout::diam("joypad")}}),
              Colorize({{"color", hud_layout::color("joypad")}}),
              props["joypad_content"],
          }),
      }),
  });
}

}  // namespace ui::battle
