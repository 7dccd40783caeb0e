/*
 * Resolves the pivot through `axis_vector` with 0.0 as the fallback, adds the layout flag
 * unchecked and wraps both in one component.
 */
#include "client_ext/ui/stdlib/pivot.hpp"

#include "client_ext/ui/stdlib/layout_props.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

Node Pivot(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record fields = layout_props::axis_vector("Pivot", props, "pivot", 0.0, site);
  fields.set("respect_in_layout", props["respect_in_layout"]);
  return kind_root("Pivot")(fields);
}

}  // namespace ui
