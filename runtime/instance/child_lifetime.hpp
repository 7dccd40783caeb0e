// A component that decides for itself when its control is done, such as a damage number that
// has played out. An event repeater gives such a child back once it is, as it does when a timed
// release falls due, and starts its life again when the child takes a new event.
//
// The component's per-instance state (Control::state of its component on the child's root)
// implements this; the repeater finds it by dynamic_cast.
#pragma once

namespace ui {

class Control;
class UiRuntime;

class ChildLifetime {
 public:
  virtual ~ChildLifetime() = default;
  // The child took a new event: its life starts again now.
  virtual void restart(UiRuntime& rt, Control& c) = 0;
  // Whether its life has run out.
  virtual bool ended(const UiRuntime& rt) const = 0;
};

}  // namespace ui
