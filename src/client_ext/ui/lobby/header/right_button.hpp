// The icon button of the header's right slot.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::header {

// A button filling its parent: the sprite `icon` at `icon_scale` (1) of its size, centred left
// of the trailing inset, lighter while pressed. A click sends `event` and plays `sound` when
// given. A second call adds name, tag, redirects and weight.
Node right_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::header
