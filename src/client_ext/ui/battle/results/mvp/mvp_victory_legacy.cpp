/*
 * Reuses the victory banner without its animation, driven by the MVP model.
 */
#include "client_ext/ui/battle/results/mvp/mvp_victory_legacy.hpp"

#include "client_ext/ui/battle/results/victory_effect.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::results::mvp {

Node mvp_victory_legacy() {
  // The context added in the second call supplies the `mvp_view` that the `state` binding in the
  // first call reads.
  return victory_effect({{"state", bind("mvp_view.state")}, {"animate", false}})({
      DBJavaScriptContext({{"name", "mvp_view"}, {"model_name", MVP_VIEW}}),
  });
}

namespace {
const PrototypeRegistration registration{MVP_VICTORY_KEY, &mvp_victory_legacy};
}  // namespace

}  // namespace ui::battle::results::mvp
