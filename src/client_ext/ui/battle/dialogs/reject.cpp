/*
 * Registers a message under its own title, not the common warning one; with no captions set, the
 * dialog has no answer buttons.
 */
#include "client_ext/ui/battle/dialogs/reject.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle_dialogs {

Node reject() {
  return confirm_dialog({
      {"title", bind(R"(tr("reject_dialog_title"))")},
      {"message", bind(R"(tr("reject_dialog_message"))")},
  });
}

namespace {
const PrototypeRegistration registration{REJECT_DIALOG_KEY, &reject};
}

}  // namespace ui::battle_dialogs
