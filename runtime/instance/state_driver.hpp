// A state holder that other components drive: an event repeater's state replay puts a reused
// child back at its start and plays it again.
//
// The state holder's per-instance state (Control::state of its component) implements this; a
// driver finds it by dynamic_cast over the control's components.
#pragma once

#include <string_view>

namespace ui {

class Control;
class UiRuntime;

class StateDriver {
 public:
  virtual ~StateDriver() = default;
  // The holder's own name ("recycle"), empty when it has none.
  virtual std::string_view holder_name() const = 0;
  // Whether the holder's state lists declare an entry of that name.
  virtual bool declares_state(std::string_view state) const = 0;
  // Jumps to `from` without a transition, then moves to `to`, playing the transition between
  // them from its start.
  virtual void replay(UiRuntime& rt, Control& c, std::string_view from, std::string_view to) = 0;
};

}  // namespace ui
