/*
 * Registers a titled message without captions, so `confirm_dialog` builds no answer row and only
 * the frame's own closing, with "dialog.no", ends it.
 */
#include "client_ext/ui/battle/dialogs/invalid_digest.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle_dialogs {

Node invalid_digest() {
  return confirm_dialog({
      {"title", bind(R"(tr("common_error"))")},
      {"message", bind(R"(tr("invalid_digest_dialog_message"))")},
  });
}

namespace {
const PrototypeRegistration registration{INVALID_DIGEST_DIALOG_KEY, &invalid_digest};
}

}  // namespace ui::battle_dialogs
