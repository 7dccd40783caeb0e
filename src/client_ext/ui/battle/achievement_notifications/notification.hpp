// The achievement badge "client_ext.ui.battle.achievement_notifications.notification": the
// achievement's picture, drawn above all other HUD content in "particles_layer", with its title
// under it; it leaves 4 seconds after it took its event. Its event fields: `achievement_type`
// and `achievement_title`.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::achievement_notifications {

Node notification();

}  // namespace ui::battle::achievement_notifications
