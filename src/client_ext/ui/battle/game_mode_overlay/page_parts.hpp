// What the game mode description pages are drawn from: their pictures (natural size, faded with
// the host) and the player figure, a side marker over a figure picture.
#pragma once

#include <string>
#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/value.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view PAGE_KEY_PREFIX = "client_ext.ui.battle.game_mode_overlay.";

// A picture of the pages' folder (`file` "beacon.sprite") at its natural size, faded with the
// tint it is drawn in; the second call places it.
Node picture(std::string_view file, std::string_view name);
// The pivot point of a page picture; a picture mirrored with it is drawn flipped where it stands.
Node picture_pivot(Vec2 pivot);
// The figure picture "prime.sprite" as drawn, or mirrored (pivot (1, 0)).
Node prime_picture(bool mirrored);

// A column of the parts, 10 points apart: `above` (a tooltip, when given), the side marker in
// `color` shifted `marker_shift` points right of the column's centre, then `figure` (a figure
// picture). The second call places the column.
Node player_figure(const Value& color, double marker_shift, const Node& figure,
                   const Value& above = Value());

// Two enemies facing each other across the picture `middle` (its bottom on the row's), the row
// 20 points apart, centred, 40 points above the bottom; the figures stand 5 points up.
Node face_off(std::string_view middle);
// A page of one picture, centred.
Node centred_picture(std::string_view file);

// The full path of a picture of the pages' folder.
std::string page_sprite(std::string_view file);

}  // namespace ui::battle::game_mode_overlay
