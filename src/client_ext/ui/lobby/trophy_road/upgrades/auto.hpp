// The trophy road's cell of one upgrade `item` ({title, from, to, type}).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::trophy_road {

inline constexpr std::string_view UPGRADE_AUTO_KEY =
    "client_ext.ui.lobby.trophy_road.upgrades.auto";

// The blurred 235 x 90 "auto_upgrade" filled by the lobby's upgrade cell of `item.title`, the
// levels `item.from` and `item.to` as "{:.0f}" and the kind `item.type`.
Node upgrade_auto();

}  // namespace ui::lobby::trophy_road
