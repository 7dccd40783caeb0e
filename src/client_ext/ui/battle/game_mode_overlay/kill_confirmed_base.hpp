// The kill confirmed layout that both kill confirmed pages show: the two tokens, each with its
// pointer label, over the description of how the mode scores.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::game_mode_overlay {

// Props: `description` (the text under the tokens, usually a translated key).
Node kill_confirmed(const Record& props, const Site& site = Site::current());

}  // namespace ui::battle::game_mode_overlay
