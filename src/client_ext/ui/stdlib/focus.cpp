/*
 * Builds a focus node from three optional props, each a flag or a live value.
 */
#include "client_ext/ui/stdlib/focus.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node Focus(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("Focus", props, site);
  // One rule serves all three props, so changing it for one changes it for the others too.
  const Rule switch_rule = flag().or_live();
  return kind_root("Focus")({
      {"auto_focus", check.when_present("auto_focus", switch_rule)},
      {"request_focus", check.when_present("request_focus", switch_rule)},
      {"request_blur", check.when_present("request_blur", switch_rule)},
  });
}

}  // namespace ui
