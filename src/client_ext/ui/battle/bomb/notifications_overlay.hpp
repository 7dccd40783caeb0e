// The bomb mode's banners (`client_ext/ui/battle/bomb/notifications_overlay`): the control
// "bomb_notifications" filling its parent, with the rules hint, who picked the bomb up, and
// whether it was planted or defused, each shown while its enum field of
// `BombInfoSingleComponent` (context `bomb_info`) is not NONE.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::bomb {

Node notifications_overlay();

}  // namespace ui::battle::bomb
