// The block shown while no battle pass runs: the elite picture over "comming_soon".
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shared::battle_pass {

inline constexpr std::string_view ELITE_SPRITE =
    "/client_ext/sprites/shared/challenge-awards-elite.sprite";

// A column "coming_soon_info_button", 5 points apart and in: the picture taking the free height,
// over the translation of "comming_soon". Reads no props; the caller sizes it.
Node coming_soon_info_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shared::battle_pass
