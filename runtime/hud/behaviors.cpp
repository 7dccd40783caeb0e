#include "runtime/hud/hud.hpp"
#include "runtime/hud/registration.hpp"
#include "runtime/instance/areas.hpp"
#include "runtime/values/dump.hpp"

namespace ui {

void register_hud_behaviors(BehaviorTable& table) {
  hud::add_damage_marker_behavior(table);
  hud::add_hit_direction_behavior(table);
}

}  // namespace ui

namespace ui::hud {

// The type comes from world data: anything but a plain name is written as "_", so that it can
// never reach outside the achievements folder.
std::string achievement_picture(const Value& achievement_type) {
  std::string type =
      achievement_type.is_text() ? achievement_type.text() : dump_scalar(achievement_type);
  for (char& ch : type) {
    const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                       (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
    if (!plain) ch = '_';
  }
  return "/client_ext/sprites/battle/achievements/" + type + ".sprite";
}

}  // namespace ui::hud
