// Layer redirects: a control that stays where it is declared (contexts, state, layout) but is
// drawn inside another, named control, such as a pop-up or particle layer.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// Draws the control inside the control named `layer`. `enabled` switches the redirect (a flag,
// live binding or state variable reference; without one it is on). `reset_clip_rect` false keeps
// the clipping of the declared place; without it the redirect's default applies.
Node MoveToLayer(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
