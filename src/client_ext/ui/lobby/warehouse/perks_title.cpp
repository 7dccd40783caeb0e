/*
 * Pairs PERKS_TITLE_KEY with a builder function through a static registration object; the builder
 * hands one translated key to the shared text title.
 */
#include "client_ext/ui/lobby/warehouse/perks_title.hpp"

#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node perks_title() {
  return title::text_title({{"text", tr("perks_title")}});
}

namespace {
// Takes the function's address, so no node is built here.
const PrototypeRegistration registration{PERKS_TITLE_KEY, &perks_title};
}  // namespace

}  // namespace ui::lobby::warehouse
