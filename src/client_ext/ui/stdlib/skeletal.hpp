// Skeletal animations and the world-loaded signal that an animated picture waits for. Not part of
// the stdlib bundle: the few modules that show skeletal animations include it.
#pragma once

#include <string_view>

#include "runtime/effects/world_loaded.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A skeletal animation drawn in the control (runtime/effects/skeletal.hpp): `atlas` and
// `skeleton` (required asset paths, or live), `animation` (a name, or live), `loop` (a flag, or
// live), `scale` and `offset` (2D vectors, or live) and `auto_start` (false: it waits to be
// started by an animation file that an action runner plays); each handed on only when present.
Node SkeletalAnimation(const Record& props, const Site& site = Site::current());

// How the control's skeletal animation is drawn: `sampler` (Sampler.COLOR when not given) and
// `materials` (required), a record of blend modes ("normal", "additive", "multiply", "screen")
// to material paths.
Node SkeletalAnimationRenderer(const Record& props, const Site& site = Site::current());

// The named trigger that the world-loaded signal raises on its control.
inline constexpr std::string_view WORLD_LOADED = effects::WORLD_LOADED_TRIGGER;

// Raises WORLD_LOADED on its control once the world `world` (a world name; "BattleWorld" when
// not given) has loaded, for the action runners and emitters beside it that listen to it.
Node WorldLoadedSignal(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
