// The event points of a custom award entry `item`: the challenge coin and the whole number of
// its `progress` ("12" for 12.9).
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards {

Node custom_event_progress();

}  // namespace ui::lobby::awards
