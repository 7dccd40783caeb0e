// Showing and hiding controls.
//
// A control is shown while each of its visibility switches is on and nothing holds it hidden
// (a visibility-stack mountpoint holds every screen but its last one hidden); a hidden control's
// subtree is hidden with it (Control::visible). Every change goes through here so that focus
// follows it.
#pragma once

#include "runtime/instance/ui_runtime.hpp"

namespace ui {

// Hides a control for a holder, whatever its own switches say, or lets them decide again.
void hold_hidden(UiRuntime& rt, Control& c, bool hidden);
bool held_hidden(UiRuntime& rt, const Control& c);
// Recomputes whether the control is shown from its switches and holds.
void update_shown(UiRuntime& rt, Control& c);

}  // namespace ui
