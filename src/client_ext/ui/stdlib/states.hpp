// State holders and their parts: the state list, its state entries and its transitions.
//
//   StateHolder({
//       {"state", "normal"},
//       StateList({
//           {"normal", StateEntry({{"color", COLOR.WHITE}})},
//           {"pressed", StateEntry({{"color", COLOR.WHITE_ALPHA_05}})},
//           StateTransition({{"from", "normal"}, {"to", "pressed"}, {"animation", "/x.act"}}),
//       }),
//   })
//
// The parts are checked as they are put together, so a misplaced entry fails at load with the
// builder and key that were wrong instead of reaching the runtime.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// The kinds' shared root nodes.
const Node& state_holder_root();
const Node& state_list_root();
const Node& state_entry_root();
const Node& state_transition_root();

// One state holder component. Reads `name` (the holder's own name, by which a state replay
// finds it), `state` (the current state: a state name or a live binding; absent leaves the
// state to a driver such as a button state switch) and `previous_state` (the state assumed
// before the first one, so that a transition from it plays on creation); each is handed on only
// when present. Its positional entries must be state lists.
Node StateHolder(const Record& props = {}, const Site& site = Site::current());

// A state list: named entries are state entries under their state names, positional entries
// are transitions.
Node StateList(const Record& entries = {}, const Site& site = Site::current());

// A state entry: named entries are state variables (false and colours included); positional
// entries are fragments, records whose named entries add variables (a caller's extras). An
// absent fragment adds nothing.
Node StateEntry(const Record& variables = {}, const Site& site = Site::current());

// A state transition. Reads `from` and `to` (state names; an absent one matches any state, so a
// transition with neither plays on every change), `animation` (the animation file), `speed`
// (playback speed factor of the file) and `end_visible` (a flag: whether the control is shown
// once the transition has played, for a file that shows or hides it; it holds at the end even
// when the file is missing or says otherwise, which is reported); each handed on only when
// present.
Node StateTransition(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
