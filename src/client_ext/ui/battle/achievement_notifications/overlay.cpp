/*
 * Declares the row that turns achievement events into badges: its repeater names the badge by the
 * key under which notification.cpp registers it, and hands the two event fields on under the names
 * the badge binds.
 */
#include "client_ext/ui/battle/achievement_notifications/overlay.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::achievement_notifications {

Node overlay() {
  // The position is given in fractions although its units are PERCENT: 0.25 is a quarter of the
  // parent's height, not a quarter of one percent.
  return hbox({{"static_spacing", 10}})({
      {"name", "achievement_notifications"},
      Position({{"x_value", 0.5}, {"y_value", 0.25}, {"units", PositionUnits.PERCENT}}),
      Pivot({{"value", 0.5}, {"respect_in_layout", true}}),
      Size({{"max_child", 1}}),
      AnimateLayout({{"duration", 0.2}, {"interpolation_func", Easing.EASE_IN}}),
      EventRepeater({{"world", "BattleWorld"},
                     {"event_type", "AchievementEvent"},
                     {"prototype_key", NOTIFICATION_KEY},
                     {"insert_front", true},
                     {"recycle_controls", true},
                     {"preload_controls_count", 5},
                     {"field_map", Value(Record{{"achievement_type", "achievement_type"},
                                                {"achievement_title", "achievement_title"}})}}),
  });
}

namespace {
const PrototypeRegistration registration{OVERLAY_KEY, &overlay};
}

}  // namespace ui::battle::achievement_notifications
