// Keyboard focus.
//
// Focus is a stack: a control that takes the focus goes on top, and the focused control is the
// topmost one that is visible. A control that is hidden or removed leaves the stack, which gives
// the focus back to the one beneath. A `Focus` component with `auto_focus` true takes the focus
// whenever its control becomes visible (on creation, and on each later showing); `request_focus`
// turning true takes it, `request_blur` turning true gives it up.
#pragma once

#include <vector>

#include "runtime/instance/ui_runtime.hpp"

namespace ui {

class FocusStack final : public UiRuntime::Service {
 public:
  // Puts `c` on top (moving it when it is already in the stack).
  void take(Control& c);
  void drop(const Control& c);
  // Forgets a control that is going away.
  void forget(const Control& c);
  // Whether `c` takes the focus each time it is shown.
  void set_auto(Control& c, bool on);
  // Some control was shown or hidden: hidden ones leave the stack, auto-focus ones that became
  // visible take the focus.
  void shown_changed();

  Control* focused() const;
  // The controls in the stack, bottom first.
  const std::vector<Control*>& stack() const { return stack_; }

 private:
  struct Auto {
    Control* control;
    bool on;
    bool was_visible;
  };
  std::vector<Control*> stack_;
  std::vector<Auto> autos_;
};

// The focused control, or null.
Control* focused(UiRuntime& rt);
// Takes the focus for `c` when it is visible; returns whether it did.
bool request_focus(UiRuntime& rt, Control& c);
void blur(UiRuntime& rt, const Control& c);

}  // namespace ui
