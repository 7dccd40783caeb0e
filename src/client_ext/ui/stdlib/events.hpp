// Emitters: what a control sends when one of its triggers fires (flow events, world actions,
// sound events), and the back handler that turns Esc and the device's Back key into a flow event.
//
// Every emitter starts on a click unless given a `trigger`: a `Trigger` member or a named trigger
// text raised by a keyboard shortcut, such as "OnBackEvent".
#pragma once

#include "runtime/values/enums.hpp"
#include "runtime/values/enums/input.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// Sends the flow event `name` with `data` to `target_state` (an `EventTarget` member or a live
// binding yielding one). Without `data` the event carries none; without `target_state` the flow
// machine routes it by its default.
Node EmitFlowEvent(const Record& props = {}, const Site& site = Site::current());
// As EmitFlowEvent, always to the owner flow state; a `target_state` prop is ignored.
Node EmitFlowEventToSelf(const Record& props = {}, const Site& site = Site::current());
// As EmitFlowEvent, always to the owner flow state's parent.
Node EmitFlowEventToParent(const Record& props = {}, const Site& site = Site::current());

// The back handler: a keyboard shortcut on ESCAPE and one on the device's BACK key, both raising
// the named trigger "OnBackEvent" on press, then an emitter on that trigger sending the flow event
// `name` with `data` to the owner state. The shortcuts act only while the control has the focus.
List EmitBackFlowEvent(const Record& props = {}, const Site& site = Site::current());

// Sends the action `action` into the world `world_name`. `process_once`, `digital` (an integer)
// and `analog` go with it only when given.
Node EmitExternalAction(const Record& props = {}, const Site& site = Site::current());

// Plays the sound event `name`, one of the sound table's values.
Node EmitSoundEvent(const Record& props = {}, const Site& site = Site::current());

// An action runner: plays the animation file `animation` (an asset path, required) on its
// control when its trigger fires; the file's `alpha` fades the control and what it holds. With
// `event_type` (a world event type name; `world` names the world, else "BattleWorld") it plays
// on every event of that type instead, and takes no `trigger`.
Node ActionRunner(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
