// The ping line of the feed, prototype "client_ext.ui.battle.feed.pingfeed_cell": who pinged,
// the ping's icon and its text. It sees the fields of its `PingUIFeedEvent` under their own
// names.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::feed {

inline constexpr std::string_view PINGFEED_CELL_KEY = "client_ext.ui.battle.feed.pingfeed_cell";

Node pingfeed_cell();

}  // namespace ui::battle::feed
