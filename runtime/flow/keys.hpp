// Keys.
//
// One key press reaches one control: the most recently focused visible control that takes keys
// (one with a keyboard shortcut, keyboard input or a text field) or holds shown controls with
// keyboard shortcuts, and that no modal input blocker covers: a blocker covers whatever is drawn
// before it (beneath it), its own control aside, so a screen with a blocker and nothing focused
// on or above it swallows every key. When a shown control inside it has a shortcut for the key
// (and its input on), the one drawn topmost takes the key in its place, so that a back button
// within a screen that handles Esc itself sends one event, not two. The taker's keyboard
// shortcuts for the key raise their named triggers on it, on press or on release as each
// declares (`on_press`, `on_release`), in declaration order. The key goes no further, whether or
// not a shortcut took it. A receiver whose input is switched off (an `InputSwitch` with `enabled`
// false on it or an ancestor) raises nothing, and the key still goes no further.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/instance/ui_runtime.hpp"
#include "runtime/values/enums/input.hpp"

namespace ui {

bool takes_keys(const Control& c);
// Whether a visible modal input blocker is drawn over `c`.
bool covered_by_blocker(UiRuntime& rt, const Control& c);
// The control a key reaches now, or null.
Control* key_receiver(UiRuntime& rt);
// Delivers a `KeyCode` press or release; true when a shortcut raised a trigger.
bool deliver_key(UiRuntime& rt, EnumValue key, bool pressed);
// A key by the name a script gives it: "Esc", "Back", "Tab", "Enter", "Space", "KP_Plus",
// "KP_Minus", or a member name ("ESCAPE"). Case does not matter.
std::optional<EnumValue> key_code(std::string_view name);

}  // namespace ui
