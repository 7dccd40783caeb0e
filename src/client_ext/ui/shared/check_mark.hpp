// The square mark of a check box, ticked while a value holds.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view CHECKMARK_SPRITE = "/client_ext/sprites/lobby/checkmark.sprite";

// A 25 by 25 point control "check_mark" putting `value` (literal or live) in a data context under
// that name: a 20-point square outline "frame" in `color` (COLOR.GRAY) and the tick "tick" at its
// natural size, shown while `value` holds.
Node check_mark(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
