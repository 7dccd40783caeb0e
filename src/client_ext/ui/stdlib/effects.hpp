// Effects: particle effects, the reset that restarts them when a recycled cell is reused, and
// prefab instances.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// Reads `effect` (required: the effect file's asset path) and `playing` (a flag or a live value;
// handed on only when present: the effect then always plays).
Node ParticleEffect(const Record& props, const Site& site = Site::current());

// On a repeater cell's root: when the cell is reused, its playing particle effects start again.
Node ParticleReset(const Record& props = {}, const Site& site = Site::current());

// An instance of the prefab `prefab` (required: its asset path) drawn in the control.
Node PrefabInstance(const Record& props, const Site& site = Site::current());

}  // namespace ui
