/*
 * Stacks a full-size prefab instance over a black cover on a modal background, and registers the
 * builder under KEYART_KEY while the program's static objects are initialised.
 */
#include "client_ext/ui/keyart.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {

Node keyart() {
  return modal_background()({
      {"name", "keyart"},
      AutotestTag("keyart"),
      color_rect({{"color", COLOR.BLACK}})({{"name", "cover"}, Size({{"fill", 1}})}),
      control()({
          {"name", "prefab"},
          Size({{"fill", 1}}),
          PrefabInstance({{"prefab", KEYART_PREFAB}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{KEYART_KEY, &keyart};
}

}  // namespace ui
