// The sound listener: where the UI's positional sounds are heard from.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// A sound listener facing `look_direction` (a 2D vector or a live binding yielding one); without
// one the listener keeps its default facing.
Node SoundListener(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
