/*
 * Builds a "SoundListener" node from one optional prop, `look_direction`, which must be a 2D
 * vector or a live value when present.
 */
#include "client_ext/ui/stdlib/sound.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node SoundListener(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& direction =
      Checker("SoundListener", props, site).when_present("look_direction", vector().or_live());
  return kind_root("SoundListener")({{"look_direction", direction}});
}

}  // namespace ui
