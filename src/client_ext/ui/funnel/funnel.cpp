/*
 * Puts the funnel model's binding and its exposure on one full-size control, leaving name and
 * children to the second call.
 */
#include "client_ext/ui/funnel/funnel.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui {

Node funnel_root(const Record&, const Site& site) {
  TraceScope frame(site);
  return control()({
      Size({{"fill", 1}}),
      DBJavaScriptContext({{"name", "funnel"}, {"model_name", FUNNEL_VIEW}}),
      DBContext({{"expose_to_children", true}}),
  });
}

}  // namespace ui
