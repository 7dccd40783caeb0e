/*
 * Places a list without size in the battle HUD and lets an event repeater fill it with the
 * registered kill notice. The event's fields reach the notice as names in scope, which its
 * bindings then read.
 */
#include "client_ext/ui/battle/kill_notifications/overlay.hpp"

#include "client_ext/ui/battle/kill_notifications/notification.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::kill_notifications {

// The list and the notice are points: the notice sits on the list's point, and its parts are
// placed against it.
Node overlay() {
  // With one child allowed and new ones put in front, a second death within the notice's lifetime
  // takes the place of the first. The field map must cover all three names the notice binds:
  // `victim_type` picks its colour, and the other two fill its counters.
  return control()({
      {"name", "kill_notifications"},
      Colorize({{"color_inherit", ColorInherit.OVERWRITE}}),
      Position({{"x_value", 0.5}, {"y_value", 0.4}, {"units", PositionUnits.PERCENT}}),
      Pivot({{"value", 0.5}, {"respect_in_layout", true}}),
      Size({{"fixed", 0}}),
      EventRepeater({{"world", "BattleWorld"},
                     {"event_type", "UIKillFeedEvent"},
                     {"prototype_key", NOTIFICATION_KEY},
                     {"max_children", 1},
                     {"insert_front", true},
                     {"recycle_controls", true},
                     {"preload_controls_count", 1},
                     {"field_map", Value(Record{{"victim_type", "victim_type"},
                                                {"alive_teammates", "alive_teammates"},
                                                {"alive_enemies", "alive_enemies"}})}}),
  });
}

namespace {
const PrototypeRegistration registration{OVERLAY_KEY, &overlay};
}

}  // namespace ui::battle::kill_notifications
