// The home's banner in place of the events tile while no event is featured; a tap opens the
// events page.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::main::events_tile {

inline constexpr std::string_view NO_EVENTS_SPRITE =
    "/client_ext/sprites/lobby/activity/quests_event_weekly.sprite";

// A button "no_events" (autotest tag "no_events"), full width and 280 high, shown while
// `visible` (required) holds: a tap sends "lobby.events" without data and plays CLICK.
Node banner(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::main::events_tile
