// The home's window on the one event the home model features: a daily bonus by its claimable and
// next-day levels, or a quests event by its top quests; with the event's title, the time left and
// a badge while awards wait. A tap opens the events page on that event.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::main::events_tile {

inline constexpr std::uint32_t LAST_TIME_COLOR = 0xff4040FF;
inline constexpr double BODY_MAX_HEIGHT = 250;

// The tile, a button named "events" (autotest tag "events") as wide as its parent and as high as
// its content, shown while `visible` holds; `view` is the event record (usually bound), which the
// body sees again as `item`. A tap outside the body's blocks sends "lobby.events" with
// {bonusName} for a daily bonus, {eventName} for a quests event, else the empty text, and plays
// CLICK. Both props are required and land in the tile's data context under their names.
Node tile(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::main::events_tile
