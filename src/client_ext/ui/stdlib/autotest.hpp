// Tags by which automated UI tests find controls.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"

namespace ui {

// Tags the control with `key`: a text such as "play_button", or a live binding that builds one
// (an element's `item.name`, a prefix joined with a repeater key).
Node AutotestTag(const Value& key, const Site& site = Site::current());

}  // namespace ui
