// The plain hit marker "client_ext.ui.battle.aim.outgoing_hit": four corner dashes that close in
// on the aim point when the player hits someone. Its event fields: `vital` (the hit kills: the
// marker stays hidden) and `cross_scale` (its scale).
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::battle::aim {

inline constexpr std::string_view DASH_SPRITE =
    "/client_ext/sprites/battle/outgoing_hit_marker.sprite";

// The four "dash" children that frame a hit marker's square on all four sides: each shows the
// dash sprite at the frame in the state variable `dash_frame`, tinted by `dash_color`, turned
// about its top-left corner into its corner of the square.
List hit_marker_dashes();

Node outgoing_hit();

}  // namespace ui::battle::aim
