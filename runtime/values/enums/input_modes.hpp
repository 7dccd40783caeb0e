// Sets of constants of the pointer-driven components: buttons and scroll areas.
#pragma once

#include "runtime/values/enum_type.hpp"

namespace ui {

// When a button behaviour raises its click trigger: when the pointer is let go, as soon as it is
// pressed, or repeatedly while it is held.
#define UI_BUTTON_EVENT_MODE_MEMBERS(M) M(ON_RELEASE, 0) M(ON_PRESS, 1) M(CONTINUOUS, 2)
UI_DEFINE_ENUM(ButtonEventMode, false, UI_BUTTON_EVENT_MODE_MEMBERS);

// The shape a pointer input hit-tests against: the control's rectangle or the ellipse inscribed
// in it.
#define UI_HIT_TEST_SHAPE_MEMBERS(M) M(RECT, 0) M(ELLIPSE, 1)
UI_DEFINE_ENUM(HitTestShape, false, UI_HIT_TEST_SHAPE_MEMBERS);

// The options a scroll area sets per axis. ENABLED alone lets the axis scroll; the others shape
// how it moves.
#define UI_SCROLL_AXIS_OPTIONS_MEMBERS(M)                                                       \
  M(NONE, 0)                                                                                    \
  M(ENABLED, 1 << 0)                                                                            \
  M(SCROLL_WHEN_FIT, 1 << 1)                                                                    \
  M(OVERSCROLL, 1 << 2) M(INERTIA, 1 << 3) M(FLYWHEEL, 1 << 4) M(SPRING, 1 << 5) M(PIN, 1 << 6) \
      M(OVERRIDE_INPUT, 1 << 7) M(CYCLE_SHIFT, 1 << 8)
UI_DEFINE_ENUM(ScrollAxisOptions, true, UI_SCROLL_AXIS_OPTIONS_MEMBERS);

// The directions in which a drag interception takes a drag over from the content.
#define UI_DRAG_DIRECTION_MEMBERS(M) M(UP, 1 << 0) M(DOWN, 1 << 1) M(LEFT, 1 << 2) M(RIGHT, 1 << 3)
UI_DEFINE_ENUM(DragDirection, true, UI_DRAG_DIRECTION_MEMBERS);

}  // namespace ui
