/*
 * Builds the scale component, leaving axis_vector to resolve the factors with 1.0 as the last
 * fallback.
 */
#include "client_ext/ui/stdlib/scale.hpp"

#include "client_ext/ui/stdlib/layout_props.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

Node Scale(const Record& props, const Site& site) {
  TraceScope frame(site);
  return kind_root("Scale")(layout_props::axis_vector("Scale", props, "scale", 1.0, site));
}

}  // namespace ui
