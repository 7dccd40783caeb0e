/*
 * Builds one dot whose colour goes through a state: the comparison of `view.currentBundle` with
 * `key` picks the entry, the entry sets the state variable `color`, and the radial fill reads it.
 */
#include "client_ext/ui/lobby/main/bundles_tile/bullet.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main::bundles_tile {

Node bullet() {
  return control()({
      {"name", "bullet"},
      Size({{"fixed", 7}}),
      ColorRadial({{"color", state_var("color")}}),
      StateHolder({
          {"state", bind(R"(if view.currentBundle == key then "active" else "normal")")},
          StateList({
              {"active", StateEntry({{"color", D.ACCENT_BRIGHT}})},
              {"normal", StateEntry({{"color", D.ACCENT_REGULAR}})},
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{BULLET_KEY, &bullet};
}  // namespace

}  // namespace ui::lobby::main::bundles_tile
