// The award notification: a modal dialog titled with a congratulation that lists the records of
// "awards_notification_view" (in scope as `view`) and offers what follows them: opening the
// chest `singleChestName` in the cellar, or the discover and purchase buttons whose events the
// model names. While `discoverEvent` leads to the trophy road the dialog closes only as the
// funnel's `canCloseTrophyRoadAwards` allows, and the lesson "check_awards" points at the
// discover button. It carries its own tutorial model and lesson layer, so that its lessons rise
// above its own dimming.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::awards {

inline constexpr std::string_view NOTIFICATION_KEY = "client_ext.ui.lobby.awards.notification";
inline constexpr std::string_view AWARDS_NOTIFICATION_VIEW = "awards_notification_view";
inline constexpr std::string_view CHECK_AWARDS_LESSON = "check_awards";
inline constexpr std::string_view TROPHY_ROAD_EVENT = "lobby.trophy_road";

Node notification();

}  // namespace ui::lobby::awards
