// The runtime's sets of constants that more than one area of the toolkit names. Area-specific
// sets live beside them in runtime/values/enums/ and are included here, so one include gives
// every enumeration a declaration may use.
#pragma once

#include "runtime/values/enum_type.hpp"

namespace ui {

// What starts an emitter or a set-value action. Named triggers (raised by keyboard shortcuts,
// "OnBackEvent") are texts, not members of this set.
#define UI_TRIGGER_MEMBERS(M) \
  M(CLICK, 0) M(PRESS, 1) M(RELEASE, 2) M(CONFIRM, 3) M(VALUE_CHANGED, 4) M(CREATION, 5)
UI_DEFINE_ENUM(Trigger, false, UI_TRIGGER_MEMBERS);

// Where a flow event goes: the owner flow state, its parent, or all states. No value means the
// flow machine's default routing.
#define UI_EVENT_TARGET_MEMBERS(M) M(OWNER, 0) M(PARENT, 1) M(ALL, 2)
UI_DEFINE_ENUM(EventTarget, false, UI_EVENT_TARGET_MEMBERS);

// How a control's colour combines with the effective colour of its parent.
#define UI_COLOR_INHERIT_MEMBERS(M) \
  M(MULTIPLY_ALPHA, 0)              \
  M(MULTIPLY, 1) M(OVERWRITE, 2) M(INHERIT, 3) M(PARENT_ALPHA, 4) M(OVERRIDE, 5)
UI_DEFINE_ENUM(ColorInherit, false, UI_COLOR_INHERIT_MEMBERS);

// How the flow machine places a screen injected into a mountpoint.
#define UI_FLOW_VIEW_INJECT_MODE_MEMBERS(M) M(STACK, 0) M(APPEND, 1) M(VISIBILITY_STACK, 2)
UI_DEFINE_ENUM(FlowViewInjectMode, false, UI_FLOW_VIEW_INJECT_MODE_MEMBERS);

// How a nine-patch fills its edges and centre.
#define UI_NINE_PATCH_TILE_MODE_MEMBERS(M) M(STRETCH, 0) M(STRETCH_CENTER, 1) M(CONTINUOUS, 2)
UI_DEFINE_ENUM(NinePatchTileMode, false, UI_NINE_PATCH_TILE_MODE_MEMBERS);

}  // namespace ui

#include "runtime/values/enums/drawing.hpp"
#include "runtime/values/enums/input.hpp"
#include "runtime/values/enums/input_modes.hpp"
#include "runtime/values/enums/layout.hpp"
#include "runtime/values/enums/tutorial.hpp"
