/*
 * Builds the bare, parent-filling control into which the flow mounts option views, and registers
 * its builder under LOBBY_OPTIONS_KEY for lookup by name.
 */
#include "client_ext/ui/options/lobby_options.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::options {

Node lobby_options() {
  return flow_view_holder({{"name", OPTIONS_CONTENT}, {"inject_mode", FlowViewInjectMode.APPEND}})({
      {"name", OPTIONS_CONTENT},
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{LOBBY_OPTIONS_KEY, &lobby_options};
}  // namespace

}  // namespace ui::options
