/*
 * Builds the bare control node by calling the control kind root with the control component as its
 * only entry.
 */
#include "client_ext/ui/stdlib/controls.hpp"

#include "ui_std/std/__dsl.hpp"

namespace ui {

const Node& control_kind_root() {
  return kind_root("control", NodeCategory::Control);
}
const Node& control_component() {
  return kind_root("Control");
}

Node control(const Record&, const Site& site) {
  TraceScope frame(site);
  return control_kind_root()({control_component()});
}

}  // namespace ui
