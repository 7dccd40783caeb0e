/*
 * Makes the shop's header title from a translated text and registers its builder under TITLE_KEY
 * during static initialisation.
 */
#include "client_ext/ui/lobby/shop/title.hpp"

#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::shop {

Node title() {
  return lobby::title::sidemenu_text_title({{"text", tr("shop_title")}});
}

namespace {
const PrototypeRegistration registration{TITLE_KEY, &title};
}  // namespace

}  // namespace ui::lobby::shop
