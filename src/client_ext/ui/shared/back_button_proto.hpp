// The yellow back arrow of the lobby header, the screen titles and the side menu. It sends no
// flow event of its own: callers add their back event's emitter, the back-key emitter, a focus
// request and keyboard input.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view BACK_ARROW_SPRITE = "/client_ext/sprites/shared/back-btn.sprite";

// The button "back_btn" (autotest tag "back_button"), filling its parent, playing BACK on a click;
// its arrow lies 15 points in from every side, yellow, darker while pressed. `safe_area`: the
// SafeAreaOperation of the arrow's left side (SUM: clear of the device's left inset).
Node back_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
