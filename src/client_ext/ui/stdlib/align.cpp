#include "client_ext/ui/stdlib/align.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node Align(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& align = props["align"];
  Checker("Align", props, site).when_holds("align", align, member(Alignment.type).or_live());
  return kind_root("Align")({{"align", or_default(align, Alignment.LEFT | Alignment.TOP)}});
}

}  // namespace ui
