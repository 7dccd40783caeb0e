// State holders at run time: what the input layer, repeaters, tests and the scenario driver ask
// of them.
//
// A holder's current state comes from its `state` field: a literal (the state it starts in, which
// a driver may change), a live binding (followed whenever it changes; drivers leave such a
// holder alone), or nothing (only drivers set it). Until its first state is known a holder stands
// in its assumed previous state, so the transition from that one plays when the first arrives.
// An absent or empty state name leaves the holder where it is.
//
// A change plays the first matching transition, trying in this order a transition from the old
// state to the new one, one into the new state from any, one out of the old state into any, and
// one for every change; within each, the first declared. Without one the variables switch at
// once. Transitions run on the frame clock (UiRuntime::step), from the values shown when the
// change came (so an interrupted transition turns back smoothly) to the new entry's values.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/instance/ui_runtime.hpp"
#include "runtime/states/animation.hpp"

namespace ui {

// One transition that began to play.
struct TransitionRecord {
  InstanceId control = 0;
  std::string path;        // the control's path, for reports
  std::size_t holder = 0;  // the holder's component index on its control
  std::string from, to;
  std::string file;  // the animation file; "" when the transition names none
  double time = 0;   // runtime time when it began
};

// The manifests this runtime plays (read from the assets folder unless tests add their own).
AnimationLibrary& animations(UiRuntime& rt);

// Action runners ("ActionRunner": on its `trigger`, default a click, it plays the animation file
// `animation` on its control). A file moves tracks of its control at the times its keys give
// (absolute values, each from and back to its rest value): `alpha` (a number, rest 1) and
// `color` (rest white) multiply the colour of the control and everything drawn in it; `scale`
// (a factor or a vector, rest 1), `rotation` (radians, rest 0) and `position` (a vector of
// points, rest (0, 0)) act on top of the control's own transform, about its pivot, without
// moving its laid-out rectangle; a key naming a state variable of a holder on the control holds
// that variable (from and back to the value it showed when the file started). Another name is
// reported, naming the file. A looping file plays on; one that has played out leaves the control
// at rest.
//
// What the runners make of the control's colour now: the product of their `alpha` and `color`,
// white when none plays.
Color action_color(const UiRuntime& rt, const Control& c);
// How many times the control's action runners have started their files. A runner that names an
// `event_type` (in `world`, else "BattleWorld") starts on every event of that type posted after
// its control was made, and on no trigger.
std::size_t action_plays(const Control& c);

// Every transition played so far, in order.
const std::vector<TransitionRecord>& transition_log(UiRuntime& rt);
void clear_transition_log(UiRuntime& rt);

// The current state names of the control's state holders, in declaration order ("" for a holder
// with no state yet).
std::vector<std::string> state_names(const Control& c);
// The current state of the control's `holder`-th state holder (counting holders only).
std::optional<std::string> current_state(const Control& c, std::size_t holder = 0);
// Whether any holder on the control is playing a transition.
bool in_transition(const Control& c);

// Sets every holder on the control whose state is not bound to a live binding. Returns how many
// holders it reached.
std::size_t set_driven_state(UiRuntime& rt, Control& c, std::string_view state);

// Plays again every holder of the control and its subtree (within its prototype instance) that
// has an assumed previous state: from that state into the current one, as at creation. For a
// recycled control that takes over new content.
void replay_states(UiRuntime& rt, Control& c);

// What a button looks like it is doing; its button state switch turns this into a state name.
// The switch shows "disabled" by itself while an input switch on the control or an ancestor is
// off, whatever is reported here.
enum class ButtonCondition { Normal, Pressed, PressedOutside, Hovered };
// Reports the condition of the button on `c`. Returns false when the control has no button
// state switch.
bool set_button_condition(UiRuntime& rt, Control& c, ButtonCondition condition);

// What a scroll area reports to the scroll indicator auto-hide on `indicator`: whether its content
// fits (assumed until reported), and scroll input (after which the indicator counts as busy for
// kScrollIdleDelay seconds). Both return false when the control has no auto-hide.
inline constexpr double kScrollIdleDelay = 1.0;
bool set_scroll_fits(UiRuntime& rt, Control& indicator, bool fits);
bool note_scroll_input(UiRuntime& rt, Control& indicator);

}  // namespace ui
