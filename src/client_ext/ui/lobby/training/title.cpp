/*
 * Builds the training header title by handing a translated string to text_title, and registers the
 * builder under TITLE_KEY during static initialization.
 */
#include "client_ext/ui/lobby/training/title.hpp"

#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::training {

Node title() {
  return lobby::title::text_title({{"text", tr("training_title")}});
}

namespace {
const PrototypeRegistration registration{TITLE_KEY, &title};
}  // namespace

}  // namespace ui::lobby::training
