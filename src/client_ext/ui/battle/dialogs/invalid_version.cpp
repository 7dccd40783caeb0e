/*
 * Registers a dialog that differs from other warnings only in its message key; `warning_question`
 * supplies the title and both captions.
 */
#include "client_ext/ui/battle/dialogs/invalid_version.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle_dialogs {

Node invalid_version() {
  return warning_question("invalid_version_dialog_message");
}

namespace {
const PrototypeRegistration registration{INVALID_VERSION_DIALOG_KEY, &invalid_version};
}

}  // namespace ui::battle_dialogs
