// Event repeaters: a child per world event of a type, and the two components that a child
// prototype's root carries for them (a timed release, a state replay on reuse).
//
//   EventRepeater({{"event_type", "UIKillFeedEvent"},
//                  {"prototype_key", "client_ext.ui.battle.kill_notifications.notification"},
//                  {"max_children", 1}, {"insert_front", true},
//                  {"recycle_controls", true}, {"preload_controls_count", 1},
//                  {"field_map", Value(Record{{"victim_type", "victim_type"}})}})
//
// Every prop is handed on only when present, so the repeater's own defaults apply otherwise:
// the world "BattleWorld", every event field in scope under its own name, no maximum, insertion
// at the end, no recycling, nothing preloaded.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// Reads `world` (a world name), `event_type` (the event type name), `prototype_key` (a key, or a
// live binding yielding a key or a prototype reference; the empty reference drops the event),
// `field_map` (a record: each name in scope of the child takes the event field that a text names,
// or the literal value given), `filter` (an expression object evaluated in the repeater's scope
// with the event's fields as names; an event for which it is not truthy is dropped),
// `max_children` (at the maximum the oldest child takes the new event), `insert_front` (flag),
// `recycle_controls` (flag) and `preload_controls_count`. Several repeaters on one control
// interleave their children in the order the events came.
Node EventRepeater(const Record& props, const Site& site = Site::current());

// On a child prototype's root: the repeater takes the child back `seconds` after the child took
// its current event.
Node TimedRelease(const Record& props, const Site& site = Site::current());

// On a control of a child prototype: every time the child takes an event, the control's state
// holder named `holder` (else the one whose states include `state`) jumps to `previous` and then
// moves to `state`, playing its transition from the start. `previous` may be a live binding,
// read in the child's scope once the child holds the event's fields.
Node StateReplay(const Record& props, const Site& site = Site::current());

}  // namespace ui
