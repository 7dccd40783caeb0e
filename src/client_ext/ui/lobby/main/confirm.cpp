/*
 * Configures the shared confirm dialog entirely through bindings on `view`. That name is supplied
 * by the context added in the second call, which ties it to the model "message_dlg_view", so the
 * context's name and the prefix in the bindings must change together.
 */
#include "client_ext/ui/lobby/main/confirm.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

Node confirm() {
  return confirm_dialog({
      {"can_close", false},
      {"autosize", true},
      {"spacing", 30},
      {"title", bind("view.title")},
      {"message", bind("view.message")},
      {"message_visible", bind("truthy(view.message)")},
      // Bound captions always count as given, so both buttons exist even for an empty caption.
      {"no_caption", bind("view.no_caption")},
      {"no_event", bind("view.no_event")},
      {"no_data", bind("view.no_data")},
      {"yes_caption", bind("view.yes_caption")},
      {"yes_event", bind("view.yes_event")},
      {"yes_data", bind("view.yes_data")},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "message_dlg_view"}}),
  });
}

namespace {
const PrototypeRegistration registration{CONFIRM_KEY, &confirm};
}  // namespace

}  // namespace ui::lobby::main
