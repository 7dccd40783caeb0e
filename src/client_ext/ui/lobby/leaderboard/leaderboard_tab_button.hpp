// The leaderboard page's tabs: one board each ("global", "local").
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::leaderboard {

inline constexpr std::string_view SWITCH_EVENT = "leaderboard.switch";

// A control of full height taking an equal share of the tab row, with the board `type` in scope
// as `type`, holding the shared tab button: the caption `title` in H2, 3 points free above and
// below, selected while `type` is the board `model.current.type` shows, tagged `tag` when given.
// A click sends "leaderboard.switch" with the type (default target). The second call adds the
// control's name and tag.
Node leaderboard_tab_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::leaderboard
