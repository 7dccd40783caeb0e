// The battle pass's award preview: one award, the view model "generic_preview" (itself an award
// item record, in scope as `item`), drawn large by the award cell factory in a 235 x 205 tile
// centred in its parent. It never shows the discount lesson.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::battle_pass {

inline constexpr std::string_view GENERIC_PREVIEW_KEY =
    "client_ext.ui.lobby.battle_pass.generic_preview";
inline constexpr std::string_view GENERIC_PREVIEW_VIEW = "generic_preview";

Node generic_preview();

}  // namespace ui::lobby::battle_pass
