#include "client_ext/ui/stdlib/visibility.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

Node Visibility(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Handed on when present: a literal false is what hides a control for good.
  const Value& visible = prop_checks::Checker("Visibility", props, site)
                             .when_present("visible", prop_checks::flag().or_live());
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
