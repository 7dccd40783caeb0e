#include "client_ext/ui/stdlib/visibility.hpp"

#include <stdexcept>
#include <string>

#include "runtime/values/dump.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

Node Visibility(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Handed on when present: a literal false is what hides a control for good.
  const Value& visible = props["visible"];
  if (present(visible) && !visible.is_flag() && !visible.is_live())
    throw std::invalid_argument(
        "Visibility: `visible` must be a flag, a live binding or a state variable reference, got " +
        dump_scalar(visible) + " (at " + repo_relative(site.file_name()) + ":" +
        std::to_string(site.line()) + ")");
  return kind_root("Visibility")({{"visible", visible}});
}

Node VisibleOnLoaded(const Site& site) {
  TraceScope frame(site);
  return kind_root("VisibleOnLoaded")();
}

Node Clip(const Record&, const Site& site) {
  TraceScope frame(site);
  return kind_root("Clip")();
}

}  // namespace ui
