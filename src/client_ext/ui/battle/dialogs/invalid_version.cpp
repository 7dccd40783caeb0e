#include "client_ext/ui/battle/dialogs/invalid_version.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle_dialogs {

Node invalid_version() {
  return confirm_dialog({
      {"title", bind(R"(tr("common_warning"))")},
      {"message", bind(R"(tr("invalid_version_dialog_message"))")},
      {"no_caption", bind(R"(tr("button_no"))")},
      {"yes_caption", bind(R"(tr("button_yes"))")},
  });
}

namespace {
const PrototypeRegistration registration{INVALID_VERSION_DIALOG_KEY, &invalid_version};
}

}  // namespace ui::battle_dialogs
