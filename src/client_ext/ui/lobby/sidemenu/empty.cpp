/*
 * Registers the blank side menu under EMPTY_KEY, through a wrapper without parameters that relies
 * on empty's default arguments.
 */
#include "client_ext/ui/lobby/sidemenu/empty.hpp"

#include "client_ext/ui/lobby/sidemenu/sidemenu.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::sidemenu {

Node empty_prototype() {
  return empty();
}

namespace {
const PrototypeRegistration registration{EMPTY_KEY, &empty_prototype};
}  // namespace

}  // namespace ui::lobby::sidemenu
