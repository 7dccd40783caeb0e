// Keys.
//
// One key press reaches one control: the most recently focused visible control that takes keys
// (one with a keyboard shortcut, keyboard input or a text field) or holds shown controls with
// keyboard shortcuts, and that no modal input blocker covers: a blocker covers whatever is drawn
// before it (beneath it), its own control aside, so a screen with a blocker and nothing focused
// on or above it swallows every key. When a shown control inside it has a shortcut for the key
// (and its input on), the one drawn topmost takes the key in its place, so that a back button
// within a screen that handles Esc itself sends one event, not two. When neither has one, the
// key goes up the receiver's ancestors to the first control with a shortcut for it (a focused
// text field's Esc reaches the dialog around it); the climb stops at a control carrying a modal
// input blocker, after looking at it. The taker's keyboard shortcuts for the key raise their
// named triggers on it, on press or on release as each declares (`on_press`, `on_release`), in
// declaration order. One press reaches one taker: the key goes no further, whether or not a
// shortcut took it. A taker whose input is switched off (an `InputSwitch` with `enabled` false
// on it or an ancestor) raises nothing, and the key still goes no further.
//
// A release goes to the control that took the press, even when it has been hidden or has lost
// the focus since, so that a key held while a screen closes still ends what its press began
// (stats shown while Tab is held are hidden again); a control destroyed meanwhile gets nothing.
//
// Input forwarding: a key that no shortcut of its receiver listens to is handed, on press and on
// release, to the world of the nearest input forwarder (`InputForwarder`, `world`) on the
// receiver or around it; with no receiver, or none around it, to the shown default forwarder
// (`default` true) drawn topmost, unless a shown modal input blocker is drawn over it (its own
// control aside). A hidden forwarder forwards nothing. The client records it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The world the input forwarder on `from` or its nearest ancestor with one hands input to, or,
// failing that (or with `from` null), that of the shown default forwarder drawn topmost among
// `screens`; empty when none takes it.
std::string forwarding_world(UiRuntime& rt, const Control* from,
                             const std::vector<Control*>& screens);

}  // namespace ui
