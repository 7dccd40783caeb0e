// The kill score pop-up list "client_ext.ui.battle.kills_score.overlay": in modes with respawn,
// each score the battle world notifies pops up for a moment near the middle of the HUD.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::kills_score {

inline constexpr std::string_view OVERLAY_KEY = "client_ext.ui.battle.kills_score.overlay";

// A control "kills_score_notifications" at its parent's centre whose event repeater keeps one
// recycled pop-up for `ScoreNotificationEvent`s.
Node overlay();

}  // namespace ui::battle::kills_score
