/*
 * Builds a bare named control and registers it under a literal key.
 */
#include "client_ext/ui/empty.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {

Node empty_prototype() {
  return control()({{"name", "empty"}});
}

namespace {
const PrototypeRegistration registration{"client_ext.ui.empty", &empty_prototype};
}

}  // namespace ui
