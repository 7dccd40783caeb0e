// Particle effects at run time. Particles are not drawn here: what a screen decides about an
// effect is whether it plays, and when it started over, and that is what this keeps.
//
// A "ParticleEffect" component names its effect file (`effect`) and plays while `playing` is
// truthy, or while `state` is ParticleState.PLAYING (neither given: always); turning it on starts
// the effect from its beginning, turning it off finishes it. Whether finishing drops the live
// particles at once (`stop_at_once`) and which named size of the effect takes the control's size
// (`size_name`) are kept as given: the stand-in draws no particles to let die out or to size. A
// "ParticleReset" on a repeater cell's root starts every playing effect of the cell again when the
// cell is reused for another element or event.
#pragma once

#include <optional>
#include <string>

#include "runtime/instance/ui_runtime.hpp"

namespace ui::effects {

struct ParticleStatus {
  std::string effect;
  bool playing = false;
  int starts = 0;         // how many times it started from its beginning
  double started_at = 0;  // runtime time of the last start
  bool stop_at_once = false;
  std::string size_name;  // empty when the control's size feeds none
};

// The first particle effect on the control, or nothing.
std::optional<ParticleStatus> particle_status(const Control& c);

// Starts every playing particle effect of the control and its subtree again, within its
// prototype instance. Returns how many it started.
std::size_t restart_particles(UiRuntime& rt, Control& c);

}  // namespace ui::effects
