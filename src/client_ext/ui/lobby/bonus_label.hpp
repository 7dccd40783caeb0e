// The lobby's orange experience-bonus tags ending in the experience icon: the squad bonus, a game
// mode's bonus and the player's active bonus.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui::lobby::bonus_label {

inline constexpr Color BADGE_COLOR = Color::rgba(0xE17918FF);
inline constexpr std::string_view XP_ICON = "/client_ext/sprites/lobby/xp.sprite";

// "bonus_label": a 24-point tag reading the literal "+5%", its right end slanting down to the
// left. Reads no props; it centres itself vertically in its parent.
Node label(const Record& props = {}, const Site& site = Site::current());

// "item_bonus": a 24-point tag of `text`, its left end slanting down to the right, shown while
// `visible` holds.
Node item_bonus(const Record& props = {}, const Site& site = Site::current());

// "account_bonus": a 24-point tag of `text` without a slanted end, shown while `visible` holds.
Node bonus_title(const Record& props = {}, const Site& site = Site::current());

// A row of the translations of "squad_game" and of "+5%" (in yellow) and the experience icon,
// without background, centred horizontally. Reads no props.
Node squad_bonus(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::bonus_label
