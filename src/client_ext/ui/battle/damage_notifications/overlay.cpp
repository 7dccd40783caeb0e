/*
 * Turns each damage event of the battle world into a notification, built from the prototype
 * registered under NOTIFICATION_KEY. The field map carries the event's data into the names that
 * the notification binds.
 */
#include "client_ext/ui/battle/damage_notifications/overlay.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::damage_notifications {

namespace {

// The name in the notification, then the event field it takes.
Record field_map() {
  // Only the two positions change name on the way: the event's `avatar_position` arrives as
  // `initial_avatar_position`. The other fields keep theirs.
  return {
      {"initial_avatar_position", "avatar_position"},
      {"initial_hit_position", "hit_position"},
      {"hit_type", "hit_type"},
      {"message_str", "message_str"},
      {"destroyed_helmet", "destroyed_helmet"},
      {"destroyed_vest", "destroyed_vest"},
      {"is_vital_damage", "is_vital_damage"},
      {"high_voltage", "high_voltage"},
      {"sort_index", "sort_index"},
      {"cross_scale", "cross_scale"},
  };
}

}  // namespace

Node overlay() {
  // Controls are recycled, so a notification must take everything that differs between hits from
  // its bindings.
  return control()({
      {"name", "damage_notifications"},
      Size({{"fill", 1}}),
      EventRepeater({{"world", "BattleWorld"},
                     {"event_type", "DamageNotificationEvent"},
                     {"prototype_key", NOTIFICATION_KEY},
                     {"insert_front", false},
                     {"recycle_controls", true},
                     {"preload_controls_count", 10},
                     {"field_map", Value(field_map())}}),
  });
}

namespace {
const PrototypeRegistration registration{OVERLAY_KEY, &overlay};
}

}  // namespace ui::battle::damage_notifications
