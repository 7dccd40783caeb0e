// The battle-pass info block: the current step over the coins towards the next one, with the
// next award's picture when the model names one.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shared::battle_pass {

// A column "info_button": `step` of `currentStep`, then `progress_thumbnail` of the coins and
// the pictures when `currentAwardThumbnail` is present (false and "" included), else `progress`
// of the coins. The caller sizes it.
Node info_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shared::battle_pass
