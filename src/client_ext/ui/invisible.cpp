/*
 * Builds a childless control with its visibility switched off and registers the builder under its
 * prototype key during static initialisation.
 */
#include "client_ext/ui/invisible.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {

Node invisible_prototype() {
  return control()({
      {"name", "invisible"},
      Visibility({{"visible", false}}),
  });
}

namespace {
const PrototypeRegistration registration{"client_ext.ui.invisible", &invisible_prototype};
}

}  // namespace ui
