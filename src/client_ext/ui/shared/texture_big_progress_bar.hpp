// The texture progress bar with the large done picture, for the bars that show a count towards
// a goal in big print (the battle pass's coins, say).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view PROGRESS_BAR_BIG_SPRITE =
    "/client_ext/sprites/shared/progress_bar_big.sprite";

// A control that the caller sizes, holding a full-width row as high as its tallest part: the done
// part of PROGRESS_BAR_BIG_SPRITE (caps 4, at least 8 points wide, tinted `progress_color`,
// weight `progress`, shown while `has_progress`), and the rest of the small bar's background
// (caps 3, at least 6 wide, untinted, weight `bg`, shown while `has_bg`) on the row's bottom.
Node texture_big_progress_bar(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
