// The lobby's tab with a picture in place of a caption.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// As `tab_button`, with `icon` (an asset path, literal or live) drawn in "tab_icon" at its
// natural size, centred, in the caption's colour.
Node tab_button_icon(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
