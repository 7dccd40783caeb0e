// The corner badge of a warehouse or battle-pass cell that shows a discount or a free item.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby {

inline constexpr std::string_view BADGE_FREE_SPRITE = "/client_ext/sprites/lobby/badge_free.sprite";
inline constexpr std::string_view BADGE_DISCOUNT_SPRITE =
    "/client_ext/sprites/lobby/badge_discount.sprite";

// The picture of the state variable `badge_sprite` at its natural size: state "free" while `free`
// (false) holds, else "discount"; shown while `visible` (true). Both props are literals or live
// bindings, in the badge's data context as `free` and `visible`.
Node badge_discount(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby
