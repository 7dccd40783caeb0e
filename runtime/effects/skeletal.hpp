// Skeletal animations at run time. The stand-in plays no skeleton: what a screen decides about
// one is what it shows (atlas, skeleton data, which animation, looping, scale and offset), how it
// is rendered (texture slot and blend materials) and whether it has started, and that is what
// this keeps. Painters draw a started animation as a placeholder over its control.
//
// A "SkeletalAnimation" component names its `atlas` and `skeleton` files (asset paths, recorded
// and never read), the `animation` to play ("" when not given), `loop` (truthy: it loops),
// `scale` ((1, 1)) and `offset` ((0, 0)), each possibly live. It starts when its control is
// ready unless `auto_start` is false; then something else must start it: an animation file that
// an action runner plays on the control (its `start` statement, runtime/states/README.md).
// A "SkeletalAnimationRenderer" on the same control says how it is drawn: the texture slot
// `sampler` (Sampler.COLOR) and `materials`, a record of blend mode to material path
// ("normal", "additive", "multiply", "screen").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/instance/ui_runtime.hpp"

namespace ui::effects {

struct SkeletalStatus {
  std::string atlas, skeleton, animation;
  bool loop = false;
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};
  bool started = false;
  int starts = 0;         // how many times it was started
  double started_at = 0;  // runtime time of the last start
  // From the control's renderer; empty without one.
  std::string sampler;
  std::vector<std::pair<std::string, std::string>> materials;  // blend mode, material path
};

// The first skeletal animation on the control, with its renderer's settings, or nothing.
std::optional<SkeletalStatus> skeletal_status(UiRuntime& rt, const Control& c);

// Starts every skeletal animation on the control (one already playing starts over). Returns how
// many it started.
std::size_t start_skeletal(UiRuntime& rt, Control& c);

}  // namespace ui::effects
