/*
 * Registers a yes-or-no warning about one message key; the answers go out under the default event
 * names of `confirm_dialog`.
 */
#include "client_ext/ui/battle/dialogs/reconnect.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle_dialogs {

Node reconnect() {
  return warning_question("reconnect_dialog_message");
}

namespace {
const PrototypeRegistration registration{RECONNECT_DIALOG_KEY, &reconnect};
}

}  // namespace ui::battle_dialogs
