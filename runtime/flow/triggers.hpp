// Triggers as components listen to them.
//
// A component's `trigger` field is a `Trigger` member or a named trigger text ("OnBackEvent"),
// possibly bound; it is read when a trigger fires, so a bound trigger may change. Without one the
// component listens to clicks. The creation trigger is not raised on the control: each listening
// component fires once, in declaration order, when its control is ready.
#pragma once

#include <cstddef>
#include <string>

#include "runtime/instance/ui_runtime.hpp"

namespace ui {

// The trigger component `component` of `c` listens to now.
Value listened_trigger(UiRuntime& rt, const Control& c, std::size_t component);
bool listens_to(UiRuntime& rt, const Control& c, std::size_t component, const Value& fired);
// For messages: `Trigger.CLICK`, or the named trigger's text.
std::string describe_trigger(const Value& trigger);
// Names a component in diagnostics: its kind and its control's path.
std::string component_source(const Control& c, std::size_t component);

}  // namespace ui
