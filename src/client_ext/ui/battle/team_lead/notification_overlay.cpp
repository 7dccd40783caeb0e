/*
 * Places a repeater that turns the battle world's team-lead events into notices, looked up by
 * NOTIFICATION_KEY and limited to one at a time.
 */
#include "client_ext/ui/battle/team_lead/notification_overlay.hpp"

#include "client_ext/ui/battle/team_lead/notification.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::team_lead {

// The notice reads none of the event's fields.
Node notification_overlay() {
  // The 0-wide root serves as a centre line: the 500-point notice, itself anchored at hcenter 0,
  // reaches 250 points to either side.
  return control()({
      {"name", "team_lead_notifications"},
      Anchor({{"hcenter", 0}, {"vcenter", -100}}),
      Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
      EventRepeater({{"world", "BattleWorld"},
                     {"event_type", "TeamLeadNotificationEvent"},
                     {"prototype_key", NOTIFICATION_KEY},
                     {"max_children", 1},
                     {"recycle_controls", true},
                     {"preload_controls_count", 1},
                     {"field_map", Value(Record{})}}),
  });
}

namespace {
const PrototypeRegistration registration{NOTIFICATION_OVERLAY_KEY, &notification_overlay};
}

}  // namespace ui::battle::team_lead
