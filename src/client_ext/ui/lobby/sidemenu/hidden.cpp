/*
 * Registers the zero-width side menu under HIDDEN_KEY, through a wrapper without parameters that
 * relies on hidden's default arguments.
 */
#include "client_ext/ui/lobby/sidemenu/hidden.hpp"

#include "client_ext/ui/lobby/sidemenu/sidemenu.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::sidemenu {

Node hidden_prototype() {
  return hidden();
}

namespace {
const PrototypeRegistration registration{HIDDEN_KEY, &hidden_prototype};
}  // namespace

}  // namespace ui::lobby::sidemenu
