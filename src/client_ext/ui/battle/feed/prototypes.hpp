// The shared pieces of the kill and ping feed's lines (`client_ext/ui/battle/feed/prototypes`):
// the colour states of the players named in a line, a player's name, and the line itself.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::feed {

inline constexpr std::string_view FEED_CELL_ANIMATION = "/client_ext/ui/battle/feed/feed_cell.act";

// A state holder whose state is `state` (a binding to one of the events' colour state fields),
// "neutral" without one, setting the state variable `color`: "neutral" white, "me" gold,
// "squadmate" green, "teammate" light blue, "enemy" red (`S.KILLFEED.CELL`).
Node ColorState(const Record& props = {}, const Site& site = Site::current());

// A player's name: a control as wide as its text and as high as the line, with its own colour
// state (`state`), holding the text `nickname` in the feed's font, coloured by the state with the
// line's alpha, aligned `align` (middle when absent).
Node nickname(const Record& props = {}, const Site& site = Site::current());

// A feed line: a row (spacing 10, 3 points at both ends) as wide as its children and one line
// high, anchored to the right side of the column, given back 10 seconds after it took its event.
// Its tint, overwriting its parents', and its visibility are the state variables `color` and
// `visible` of its states "start" and "finish" (both transparent, "finish" hidden): each event
// replays "start" to "finish", whose animation alone makes the line seen. Props are not read.
Node feed_cell(const Record& props = {}, const Site& site = Site::current());

// The background both lines begin with: "bg", outside the row's layout, filling the line in
// `S.KILLFEED.CELL.BG_COLOR` (transparent: no background shows).
Node feed_cell_background(const Site& site = Site::current());

}  // namespace ui::battle::feed
