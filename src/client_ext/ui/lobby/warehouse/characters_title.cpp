/*
 * Builds the characters page title by handing a translated string to text_title, and registers the
 * builder under CHARACTERS_TITLE_KEY during static initialization.
 */
#include "client_ext/ui/lobby/warehouse/characters_title.hpp"

#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node characters_title() {
  return title::text_title({{"text", tr("prime_agent_title")}});
}

namespace {
const PrototypeRegistration registration{CHARACTERS_TITLE_KEY, &characters_title};
}  // namespace

}  // namespace ui::lobby::warehouse
