/*
 * Gives the shared text title a translated key and registers that builder under WEAPONS_TITLE_KEY.
 */
#include "client_ext/ui/lobby/warehouse/weapons_title.hpp"

#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node weapons_title() {
  return title::text_title({{"text", tr("arsenal_title")}});
}

namespace {
// The key says "weapons" while the text comes from "arsenal_title".
const PrototypeRegistration registration{WEAPONS_TITLE_KEY, &weapons_title};
}  // namespace

}  // namespace ui::lobby::warehouse
