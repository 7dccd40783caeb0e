/*
 * Wraps the shared text title around one translation key and registers the wrapper under
 * SKINS_TITLE_KEY through a namespace-scope object.
 */
#include "client_ext/ui/lobby/warehouse/skins_title.hpp"

#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node skins_title() {
  return title::text_title({{"text", tr("skins_title")}});
}

namespace {
// Holds the builder itself, not a finished title.
const PrototypeRegistration registration{SKINS_TITLE_KEY, &skins_title};
}  // namespace

}  // namespace ui::lobby::warehouse
