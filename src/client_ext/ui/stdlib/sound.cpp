#include "client_ext/ui/stdlib/sound.hpp"

#include <stdexcept>
#include <string>

#include "runtime/values/dump.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

Node SoundListener(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& direction = props["look_direction"];
  if (present(direction) && !direction.is_vec2() && !direction.is_live())
    throw std::invalid_argument(
        "SoundListener: `look_direction` must be a 2D vector or a live binding, got " +
        dump_scalar(direction) + " (at " + repo_relative(site.file_name()) + ":" +
        std::to_string(site.line()) + ")");
  return kind_root("SoundListener")({{"look_direction", direction}});
}

}  // namespace ui
