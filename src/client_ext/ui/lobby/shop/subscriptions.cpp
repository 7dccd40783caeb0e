/*
 * Builds the subscriptions page, a node that is itself the flow's mountpoint, and registers it.
 */
#include "client_ext/ui/lobby/shop/subscriptions.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::shop {

Node subscriptions() {
  return control()({
      {"name", "subscriptions_page"},
      AutotestTag("subscriptions_page"),
      Size({{"hfixed", 1050}, {"vmax_child", 1}}),
      FlowViewHolder(
          {{"name", SUBSCRIPTIONS_MOUNTPOINT}, {"inject_mode", FlowViewInjectMode.STACK}}),
  });
}

namespace {
// Registers during static initialisation, so the key resolves without a call from elsewhere.
const PrototypeRegistration registration{SUBSCRIPTIONS_KEY, &subscriptions};
}  // namespace

}  // namespace ui::lobby::shop
