// Effects: particle effects, the reset that restarts them when a recycled cell is reused, and
// prefab instances.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// Reads `effect` (required: the effect file's asset path) and either `playing` (a flag or a live
// value) or `state` (a ParticleState member or a live value): without either the effect always
// plays. `stop_at_once` (flag): finishing drops the live particles at once rather than letting
// them die out. `size_name`: the effect's named size that takes the control's size. Each is
// handed on only when present.
Node ParticleEffect(const Record& props, const Site& site = Site::current());

// On a repeater cell's root: when the cell is reused, its playing particle effects start again.
Node ParticleReset(const Record& props = {}, const Site& site = Site::current());

// An instance of the prefab `prefab` (required: its asset path) drawn in the control.
Node PrefabInstance(const Record& props, const Site& site = Site::current());

}  // namespace ui
