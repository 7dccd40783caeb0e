#include "client_ext/ui/stdlib/order.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node MoveToLayer(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("MoveToLayer", props, site);
  // Both switches are handed on as given: a literal false must reach the redirect.
  return kind_root("MoveToLayer")({
      {"enabled", check.when_present("enabled", flag().or_live())},
      {"layer",
       check.required("layer", Rule("a non-empty text naming the layer control",
                                    [](const Value& v) { return v.is_text() && !v.text().empty(); })
                                   .or_live())},
      {"reset_clip_rect", check.when_present("reset_clip_rect", flag().or_live())},
  });
}

}  // namespace ui
