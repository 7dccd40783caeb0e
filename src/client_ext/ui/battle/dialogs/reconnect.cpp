#include "client_ext/ui/battle/dialogs/reconnect.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle_dialogs {

Node reconnect() {
  return confirm_dialog({
      {"title", bind(R"(tr("common_warning"))")},
      {"message", bind(R"(tr("reconnect_dialog_message"))")},
      {"no_caption", bind(R"(tr("button_no"))")},
      {"yes_caption", bind(R"(tr("button_yes"))")},
  });
}

namespace {
const PrototypeRegistration registration{RECONNECT_DIALOG_KEY, &reconnect};
}

}  // namespace ui::battle_dialogs
