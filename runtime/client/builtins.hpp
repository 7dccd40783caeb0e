// The client stub's built-in functions: what callable fields of the client's data hold when
// fixture data names one ({"$callable": "hud.get_size"}). Data can only name a function of this
// table; it never carries code.
//
// The HUD layout lookups take the layout description, the player's layout and a layout id, and
// read the id's entry in `layout_state.controls`, else in `layout_descr.controls`:
//   hud.get_size(descr, state, id)      its `size`, a 2D vector in points
//   hud.get_diam(descr, state, id)      its `diam`, a number in points
//   hud.get_color(descr, state, id)     its `color`, a colour
//   hud.get_position(descr, state, id)  its `position`, a 2D vector in points
// Vectors and colours may be written in data as plain lists ([100, 100], [1, 1, 1, 1]). An id
// that neither map holds, or an entry without the field, gives absent.
//   equipment.armor_str(armor, max_armor)  the armour label: the armour as a whole number
// The score lookups are methods of the score component that holds them: called through it,
// they read its map (and a binding that calls one is told when the map changes):
//   scores.get_round_score_int(team)  `round_scores[team]` as a whole number (truncated)
//   scores.get_team_score_int(team)   `team_scores[team]` as a whole number (truncated)
// A team id is a text (a whole number stands for its text); a team the map lacks gives absent.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/values/value.hpp"

namespace ui {

// The function of that name, or nothing.
std::optional<Value> builtin_function(std::string_view name);
// Every name of the table, in order.
std::vector<std::string_view> builtin_function_names();

}  // namespace ui
