// One debuff icon of an avatar marker, prototype "client_ext.ui.battle.avatar_markers.debuff":
// the frame `item` (an element of the avatar's `debuffs`) of the debuff sprite.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::avatar_markers {

inline constexpr std::string_view DEBUFF_KEY = "client_ext.ui.battle.avatar_markers.debuff";

Node debuff();

}  // namespace ui::battle::avatar_markers
