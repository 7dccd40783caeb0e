/*
 * Registers a dialog that gives `confirm_dialog` a message alone: no title is set, and without
 * captions no answer row appears.
 */
#include "client_ext/ui/battle/dialogs/loading.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle_dialogs {

Node loading() {
  return confirm_dialog({
      {"message", bind(R"(tr("loading_dialog_message"))")},
  });
}

namespace {
const PrototypeRegistration registration{LOADING_DIALOG_KEY, &loading};
}

}  // namespace ui::battle_dialogs
