/*
 * Assembles the root of the results from nested tutorial and funnel roots around the page
 * mountpoint.
 */
#include "client_ext/ui/battle/results/holder.hpp"

#include "client_ext/ui/funnel/funnel.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::results {

Node holder() {
  // Child order matters: the input blocker comes first, beneath the pages, and the tutorial layer
  // last, above them. Both model roots enclose the mountpoint, so injected pages can read them.
  return tutorial_root()({
      {"name", "results_holder"},
      funnel_root()({
          {"name", "results_funnel"},
          kind_root("ModalInputBlocker")(),
          flow_view_holder(
              {{"name", RESULTS_MOUNTPOINT}, {"inject_mode", FlowViewInjectMode.STACK}})({
              {"name", "battle_results"},
              Anchor({{"fill", 0}}),
          }),
          tutorial_layer(),
      }),
  });
}

namespace {
const PrototypeRegistration registration{HOLDER_KEY, &holder};
}  // namespace

}  // namespace ui::battle::results
